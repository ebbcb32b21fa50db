/*
 * Builds the paths, shapes and writes of the program's state files. stateFilePath puts a named
 * file in the user's state folder. stateDocument wraps a JSON object under one key beside a
 * version number, and stateDocumentBody unwraps it. replaceFile swaps the whole file for new
 * bytes, and the header's readStateFile hands raw bytes to a decoder such as stateDocumentBody.
 */
#include "platform/StateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace quorril {

QString stateFilePath(const QString &name) {
    // An empty or relative value is ignored, so with the variable unset, NAME lands at
    // HOME/.local/state/quorril/NAME.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/quorril/") + name;
}

QByteArray stateDocument(const QString &key, const QJsonObject &body) {
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {key, body}})
        .toJson(QJsonDocument::Indented);
}

std::optional<QJsonObject> stateDocumentBody(const QByteArray &bytes, const QString &key) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Any parse error, a root that is not an object, a version other than 1 (a missing one reads
    // as 0), or a key whose value is not an object gives none.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt() != 1 || !root.value(key).isObject())
        return std::nullopt;
    return root.value(key).toObject();
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes) {
    // mkpath's result is not checked; a folder that cannot be made shows up as an open failure
    // below, with its reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it over `path` only on commit, so a failure
    // at any step leaves the old file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace quorril
