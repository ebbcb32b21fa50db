/*
 * Links a file watch on the preferences' file to a reload of the preferences, and passes on only
 * the keys that the reload reports as changed.
 */
#include "state/SettingsWatcher.h"

#include "platform/Log.h"
#include "state/Preferences.h"

namespace quorril {

SettingsWatcher::SettingsWatcher(std::shared_ptr<Preferences> preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_file(m_preferences->filePath()) {
    connect(&m_file, &WatchedFile::changed, this, &SettingsWatcher::reload);
}

SettingsWatcher::~SettingsWatcher() = default;

void SettingsWatcher::reload() {
    const QStringList changed = m_preferences->reload();
    // A reload that changed no value neither logs nor signals.
    if (changed.isEmpty())
        return;
    Log::category(u"app").info("Settings changed outside the app: %s",
                               changed.join(QStringLiteral(", ")));
    Q_EMIT preferencesChanged(changed);
}

} // namespace quorril
