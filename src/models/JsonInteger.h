#pragma once

#include <QJsonValue>

#include <optional>

namespace quorril {

/// A JSON number whose value is whole and fits in 64 bits (12.0 included, 12.5 not).
std::optional<qint64> jsonInteger(const QJsonValue &value);

} // namespace quorril
