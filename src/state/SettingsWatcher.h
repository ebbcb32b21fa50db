#pragma once

#include "platform/WatchedFile.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace quorril {

class Preferences;

/// Notices changes to the settings file made by other programs (the command line, a hand edit)
/// and reloads the preferences. The folder is watched too: QSettings replaces the file on every
/// write, and the folder may not exist yet.
class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    explicit SettingsWatcher(std::shared_ptr<Preferences> preferences, QObject *parent = nullptr);
    ~SettingsWatcher() override;

Q_SIGNALS:
    /// The preference keys whose stored values changed, after the preferences took them in.
    void preferencesChanged(const QStringList &keys);

private:
    void reload();

    std::shared_ptr<Preferences> m_preferences;
    WatchedFile m_file;
};

} // namespace quorril
