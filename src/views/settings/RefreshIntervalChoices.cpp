#include "views/settings/RefreshIntervalChoices.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace quorril {

namespace {

QString customLabel(double seconds) {
    const double minutes = std::round(seconds / 6.0) / 10.0;
    if (minutes == std::floor(minutes) && minutes <= std::numeric_limits<int>::max())
        //: Refresh interval picker: a stored interval that is none of the standard ones
        return QCoreApplication::translate("RefreshIntervalChoices", "Custom (%n minutes)", nullptr,
                                           int(minutes));
    const QString number = minutes == std::floor(minutes) ? QString::number(qint64(minutes))
                                                          : QString::number(minutes, 'f', 1);
    //: Refresh interval picker: a stored interval that is none of the standard ones; %1 is a
    //: number of minutes with a fraction, such as 7.5
    return QCoreApplication::translate("RefreshIntervalChoices", "Custom (%1 minutes)").arg(number);
}

} // namespace

QList<RefreshIntervalChoice> refreshIntervalChoices(double storedSeconds) {
    QList<RefreshIntervalChoice> choices;
    for (const int minutes : {5, 10, 15, 30})
        //: Refresh interval picker: one of the standard intervals
        choices.append(
            {QCoreApplication::translate("RefreshIntervalChoices", "%n minutes", nullptr, minutes),
             minutes * 60.0});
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
