#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quorril {

/// $XDG_STATE_HOME/quorril/NAME; ~/.local/state when the variable is unset or not an absolute
/// path (Qt 6.4 has no GenericStateLocation).
QString stateFilePath(const QString &name);

/// What `decode` makes of the state file at `path`: an empty `T` when there is no file yet,
/// none when it cannot be read or `decode` refuses it.
template<typename T, typename Decode>
std::optional<T> readStateFile(const QString &path, Decode decode) {
    QFile file(path);
    if (!file.exists())
        return T{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}

/// `{"version": 1, KEY: body}`, the shape every state file has.
QByteArray stateDocument(const QString &key, const QJsonObject &body);

/// The body under `key` of a version 1 state document; none when the bytes are not one.
std::optional<QJsonObject> stateDocumentBody(const QByteArray &bytes, const QString &key);

/// Replaces `path` with `bytes` at once, creating its folder; the reason when it cannot.
std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes);

} // namespace quorril
