#include "views/settings/RefreshIntervalChoices.h"

#include <cmath>

namespace quorril {

namespace {

QString customLabel(double seconds) {
    const double minutes = std::round(seconds / 6.0) / 10.0;
    const QString number = minutes == std::floor(minutes) ? QString::number(qint64(minutes))
                                                          : QString::number(minutes, 'f', 1);
    return minutes == 1.0 ? QStringLiteral("Custom (1 minute)")
                          : QStringLiteral("Custom (%1 minutes)").arg(number);
}

} // namespace

QList<RefreshIntervalChoice> refreshIntervalChoices(double storedSeconds) {
    QList<RefreshIntervalChoice> choices{
        {QStringLiteral("5 minutes"), 300},
        {QStringLiteral("10 minutes"), 600},
        {QStringLiteral("15 minutes"), 900},
        {QStringLiteral("30 minutes"), 1800},
    };
    if (refreshIntervalIndex(choices, storedSeconds) >= 0)
        return choices;
    qsizetype at = 0;
    while (at < choices.size() && choices[at].seconds < storedSeconds)
        ++at;
    choices.insert(at, {customLabel(storedSeconds), storedSeconds});
    return choices;
}

qsizetype refreshIntervalIndex(const QList<RefreshIntervalChoice> &choices, double storedSeconds) {
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].seconds == storedSeconds)
            return i;
    }
    return -1;
}

} // namespace quorril
