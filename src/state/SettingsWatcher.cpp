#include "state/SettingsWatcher.h"

#include "platform/Log.h"
#include "state/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace quorril {

namespace {
constexpr int kSettleMilliseconds = 150;
} // namespace

SettingsWatcher::SettingsWatcher(std::shared_ptr<Preferences> preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_filePath(m_preferences->filePath()) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &SettingsWatcher::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            &SettingsWatcher::fileSystemChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &SettingsWatcher::fileSystemChanged);
    watchPaths();
}

SettingsWatcher::~SettingsWatcher() = default;

void SettingsWatcher::watchPaths() {
    QStringList wanted;
    const QFileInfo file(m_filePath);
    if (file.exists())
        wanted << file.absoluteFilePath();
    // The nearest existing folder: it tells when the settings folder or file appears.
    QString folder = file.absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    wanted << folder;

    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    }
    for (const QString &path : wanted) {
        if (!watched.contains(path))
            m_watcher.addPath(path);
    }
}

void SettingsWatcher::fileSystemChanged() {
    // A replaced file drops its watch; take up the new one at once.
    watchPaths();
    m_settle.start();
}

void SettingsWatcher::reload() {
    const QStringList changed = m_preferences->reload();
    if (changed.isEmpty())
        return;
    Log::category(u"app").info("Settings changed outside the app: %s",
                               changed.join(QStringLiteral(", ")));
    Q_EMIT preferencesChanged(changed);
}

} // namespace quorril
