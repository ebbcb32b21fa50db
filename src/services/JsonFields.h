#pragma once

#include "models/JsonInteger.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace quorril {

/// A JSON string's text; none for any other type.
std::optional<QString> jsonString(const QJsonValue &value);

/// What a skipped element is logged with: the integer under `numberKey`, else the integer
/// under "id", else −1.
qint64 skippedElementNumber(const QJsonObject &element, const QString &numberKey);

/// The elements of a JSON array whose every element is an object; none for any other body.
std::optional<QList<QJsonObject>> jsonObjectArray(const QByteArray &body);

/// Whether `address` parses as a URL under the strict rules (no spaces, valid escapes).
bool parsesAsUrl(const QString &address);

} // namespace quorril
