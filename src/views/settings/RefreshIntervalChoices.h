#pragma once

#include <QList>
#include <QString>

namespace quorril {

/// One entry of the "Refresh Interval" picker.
struct RefreshIntervalChoice {
    QString label;
    double seconds = 0;

    bool operator==(const RefreshIntervalChoice &) const = default;
};

/// The four standard intervals, plus a "Custom (N minutes)" entry in its place by length when
/// the stored interval is none of them, so the picker never shows a value that is not stored.
QList<RefreshIntervalChoice> refreshIntervalChoices(double storedSeconds);

/// The position of the stored interval among the choices; -1 when it is not among them.
qsizetype refreshIntervalIndex(const QList<RefreshIntervalChoice> &choices, double storedSeconds);

} // namespace quorril
