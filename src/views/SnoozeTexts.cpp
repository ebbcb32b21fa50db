#include "views/SnoozeTexts.h"

#include "views/menubar/PullRequestEntry.h"

#include <QCoreApplication>

namespace quorril {

QList<SnoozeChoice> snoozeChoices() {
    //: Snooze menu entry: hide the pull request until it is updated
    return {{QCoreApplication::translate("SnoozeTexts", "Until It Changes"), std::nullopt},
            //: Snooze menu entry: hide the pull request for one day
            {QCoreApplication::translate("SnoozeTexts", "For a Day"), kSnoozeDay},
            //: Snooze menu entry: hide the pull request for one week
            {QCoreApplication::translate("SnoozeTexts", "For a Week"), kSnoozeWeek}};
}

QList<SnoozeChoice> entrySnoozeChoices() {
    //: Command among a pull request's details: hide it until it is updated
    return {{QCoreApplication::translate("SnoozeTexts", "Snooze Until It Changes"), std::nullopt},
            //: Command among a pull request's details: hide it for one day
            {QCoreApplication::translate("SnoozeTexts", "Snooze for a Day"), kSnoozeDay},
            //: Command among a pull request's details: hide it for one week
            {QCoreApplication::translate("SnoozeTexts", "Snooze for a Week"), kSnoozeWeek}};
}

QString snoozedSectionTitle(qsizetype count) {
    //: Menu section of snoozed pull requests; %1 is how many
    return QCoreApplication::translate("SnoozeTexts", "Snoozed (%1)").arg(count);
}

QString snoozedEntryTitle(const SnoozedEntry &entry) {
    if (entry.title.isEmpty())
        return entry.url;
    PullRequest::Fields fields;
    fields.title = entry.title;
    fields.htmlURL = entry.url;
    const PullRequest pr(fields);
    return entryTitle(pr, !pr.repositoryName().isEmpty());
}

QString snoozedUntilText(const SnoozedEntry &entry, const QLocale &locale, const QTimeZone &zone) {
    if (entry.untilChange())
        //: When a snoozed pull request comes back: once it is updated
        return QCoreApplication::translate("SnoozeTexts", "Until it changes");
    //: When a snoozed pull request comes back; %1 is a date and time
    return QCoreApplication::translate("SnoozeTexts", "Until %1")
        .arg(entryDateText(entry.until, locale, zone));
}

} // namespace quorril
