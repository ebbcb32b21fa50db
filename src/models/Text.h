#pragma once

#include <QString>
#include <QStringView>

namespace quorril {

/// Trims Unicode space separators and tabs from both ends; line breaks stay.
QString trimmedOfSpacesAndTabs(QStringView text);

} // namespace quorril

#include <optional>

namespace quorril {

/// A decimal integer with an optional sign and nothing else; none on overflow or empty text.
std::optional<qint64> parseDecimalInteger(QStringView text);

/// A decimal floating-point number; none when it does not read, including surrounding spaces.
std::optional<double> parseDecimalNumber(QStringView text);

} // namespace quorril
