#pragma once

#include "models/JsonInteger.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorril {

/// A JSON string's text; none for any other type.
std::optional<QString> jsonString(const QJsonValue &value);

/// What a skipped element is logged with: the integer under `numberKey`, else the integer
/// under "id", else −1.
qint64 skippedElementNumber(const QJsonObject &element, const QString &numberKey);

/// The elements of a JSON array whose every element is an object; none for any other body.
std::optional<QList<QJsonObject>> jsonObjectArray(const QByteArray &body);

/// `address` parsed under the strict rules (no spaces, valid escapes); none when it does not
/// parse or is empty.
std::optional<QUrl> strictUrl(const QString &address);

/// Whether `address` parses as a URL under the strict rules.
bool parsesAsUrl(const QString &address);

/// The login an entry whose author's account was deleted is listed under, as GitHub shows it.
inline constexpr const char *kDeletedAuthorLogin = "ghost";

/// The author's login under `key` of `author`, or "ghost" when the author is missing: an entry
/// is never dropped for its author alone.
QString authorLogin(const QJsonValue &author, const QString &key);

} // namespace quorril
