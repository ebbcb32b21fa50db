#pragma once

#include "views/settings/SettingsServices.h"

#include <QWidget>

namespace quorril {

/// The application's icon, name, version and identifier, the optional support link and a
/// line about the app.
class AboutSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit AboutSettingsTab(SettingsServices services, QWidget *parent = nullptr);
};

} // namespace quorril
