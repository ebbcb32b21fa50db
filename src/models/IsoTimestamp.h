#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace quorril {

/// Reads and writes internet date-times: YYYY-MM-DDTHH:MM:SS, an optional fraction of a second,
/// then "Z" or ±HH:MM. Anything else has no time.
class IsoTimestampParser {
public:
    std::optional<QDateTime> date(QStringView text) const;
    /// UTC, whole seconds: 2024-05-01T12:00:00Z.
    QString string(const QDateTime &time) const;
};

/// The one shared parser.
const IsoTimestampParser &isoTimestampParser();

} // namespace quorril
