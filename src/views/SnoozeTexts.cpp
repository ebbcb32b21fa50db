#include "views/SnoozeTexts.h"

#include "views/menubar/PullRequestEntry.h"

namespace quorril {

QList<SnoozeChoice> snoozeChoices() {
    return {{QStringLiteral("Until It Changes"), std::nullopt},
            {QStringLiteral("For a Day"), kSnoozeDay},
            {QStringLiteral("For a Week"), kSnoozeWeek}};
}

QString snoozedSectionTitle(qsizetype count) {
    return QStringLiteral("Snoozed (%1)").arg(count);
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
        return QStringLiteral("Until it changes");
    return QStringLiteral("Until ") + entryDateText(entry.until, locale, zone);
}

} // namespace quorril
