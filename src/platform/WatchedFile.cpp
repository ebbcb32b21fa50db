#include "platform/WatchedFile.h"

#include <QDir>
#include <QFileInfo>

namespace quorril {

namespace {
constexpr int kSettleMilliseconds = 150;
} // namespace

WatchedFile::WatchedFile(QString filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath)) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &WatchedFile::changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &WatchedFile::fileSystemChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &WatchedFile::fileSystemChanged);
    watchPaths();
}

void WatchedFile::watchPaths() {
    QStringList wanted;
    const QFileInfo file(m_filePath);
    if (file.exists())
        wanted << file.absoluteFilePath();
    // The nearest existing folder: it tells when the file or its folder appears.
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

void WatchedFile::fileSystemChanged() {
    // A replaced file drops its watch; take up the new one at once.
    watchPaths();
    m_settle.start();
}

} // namespace quorril
