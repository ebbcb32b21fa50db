#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace quorril {

/// Tells when a file is written by another program, also one that replaces it (as atomic
/// writes do) or creates it with its folders: the nearest existing folder is watched too.
class WatchedFile : public QObject {
    Q_OBJECT
public:
    explicit WatchedFile(QString filePath, QObject *parent = nullptr);

Q_SIGNALS:
    /// Once the events of a write have settled.
    void changed();

private:
    void watchPaths();
    void fileSystemChanged();

    QString m_filePath;
    QFileSystemWatcher m_watcher;
    /// A write arrives as several events; tell once they settle.
    QTimer m_settle;
};

} // namespace quorril
