#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorril {

/// A JSON number whose value is whole and fits in 64 bits (12.0 included, 12.5 not).
std::optional<qint64> jsonInteger(const QJsonValue &value);

/// A JSON string's text; none for any other type.
std::optional<QString> jsonString(const QJsonValue &value);

/// What a skipped element is logged with: the integer under `numberKey`, else the integer
/// under "id", else −1.
qint64 skippedElementNumber(const QJsonObject &element, const QString &numberKey);

/// Whether `address` parses as a URL under the strict rules (no spaces, valid escapes).
bool parsesAsUrl(const QString &address);

} // namespace quorril
