#pragma once

#include <QString>

class QWidget;

namespace quorril {

/// Tells the user, over the window where they acted, that a setting could not be saved.
void showSettingsWriteFailure(QWidget *parent, const QString &message);

} // namespace quorril
