#include "platform/StateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quorril {

QString stateFilePath(const QString &name) {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/quorril/") + name;
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace quorril
