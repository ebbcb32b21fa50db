/*
 * Pure functions over the snoozed-entry map, which is keyed by web address, each returning a new
 * map or list and leaving storage to the caller. snoozeEntry adds or renews one snooze, and
 * applySnoozes splits a fetched list into what is shown and what stays hidden. dropNoLongerAwaited
 * prunes snoozes whose entries vanished, but only once every account that could list them was read
 * in full. nextSnoozeWake gives the time a timer should fire, and the remaining helpers order
 * entries for display and parse command-line durations.
 */
#include "state/Snooze.h"

#include "models/IsoTimestamp.h"
#include "services/ReviewFilter.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace quorril {

namespace {

/// The same instant written alike; a provider that changes how it writes times does not wake.
bool sameTime(const QString &a, const QString &b) {
    // When both strings parse, the instants compare, so two spellings of one moment count as
    // equal; if either fails to parse, the raw strings must match exactly.
    const auto ta = isoTimestampParser().date(a);
    const auto tb = isoTimestampParser().date(b);
    if (ta && tb)
        return *ta == *tb;
    return a == b;
}

const PullRequest *findListed(const QList<PullRequest> &listed, const QString &url) {
    // A linear scan for the first entry with that address; the returned pointer points into
    // `listed` and is valid only while that list is.
    const auto it = std::find_if(listed.cbegin(), listed.cend(),
                                 [&url](const PullRequest &pr) { return pr.htmlURL() == url; });
    return it == listed.cend() ? nullptr : &*it;
}

bool lists(const QList<PullRequest> &prs, const QString &url) {
    return findListed(prs, url) != nullptr;
}

/// Whether the clients leave the entry out as it was last listed: then its absence says nothing.
bool leftOutByClient(const SnoozedEntry &entry, const FetchFilters &filters) {
    // Builds a pull request from only the stored address, draft flag and labels, then runs it
    // through the fetch filters; an empty result means those filters would drop it.
    PullRequest::Fields fields;
    fields.htmlURL = entry.url;
    fields.isDraft = entry.isDraft;
    fields.labels = entry.labels;
    return applyReviewFilters({PullRequest(std::move(fields))}, filters.filterDrafts,
                              filters.excludedLabels)
        .isEmpty();
}

} // namespace

SnoozedEntries snoozeEntry(SnoozedEntries snoozed, const QString &url, SnoozeLength length,
                           const QDateTime &now, const QList<PullRequest> &listed) {
    // Without a listed match, an earlier snooze keeps its title, updatedAt, draft flag and labels;
    // a new one starts with them empty.
    SnoozedEntry entry = snoozed.value(url, SnoozedEntry{url, {}, {}, {}});
    // A listed entry overwrites all four fields, so re-snoozing an entry that has changed records
    // its current updatedAt.
    if (const PullRequest *pr = findListed(listed, url)) {
        entry.title = pr->title();
        entry.updatedAt = pr->updatedAt();
        entry.isDraft = pr->isDraft();
        entry.labels = pr->labels();
    }
    // Whole seconds, as the file keeps it.
    entry.until =
        length ? QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() + length->count(), Qt::UTC)
               : QDateTime();
    snoozed.insert(url, entry);
    return snoozed;
}

SnoozeStep applySnoozes(const SnoozedEntries &snoozed, const QList<PullRequest> &listed,
                        const QDateTime &now) {
    SnoozeStep step;
    for (const SnoozedEntry &entry : snoozed) {
        // A timed snooze at or before `now` is dropped whether listed or not; untilChange snoozes
        // never expire by time.
        if (!entry.untilChange() && entry.until <= now)
            continue;
        SnoozedEntry kept = entry;
        if (const PullRequest *pr = findListed(listed, entry.url)) {
            // An untilChange snooze wakes when the listed updatedAt differs from the stored one;
            // an empty stored updatedAt cannot wake it here and is filled in below instead.
            if (entry.untilChange() && !entry.updatedAt.isEmpty() &&
                !sameTime(entry.updatedAt, pr->updatedAt()))
                continue;
            // The first listing records the updatedAt that later listings compare against, while
            // title, draft flag and labels follow every listing.
            if (kept.updatedAt.isEmpty())
                kept.updatedAt = pr->updatedAt();
            kept.title = pr->title();
            kept.isDraft = pr->isDraft();
            kept.labels = pr->labels();
        }
        step.snoozed.insert(kept.url, kept);
    }
    for (const PullRequest &pr : listed) {
        // An entry without an address can never match a snooze, so it is always shown.
        if (pr.htmlURL().isEmpty() || !step.snoozed.contains(pr.htmlURL()))
            step.shown.append(pr);
    }
    return step;
}

SnoozedEntries dropNoLongerAwaited(const SnoozedEntries &snoozed, const QList<PullRequest> &fetched,
                                   const QList<ProviderAccount> &enabled, const KeptResults &before,
                                   const QList<AccountFetch> &read, const FetchFilters &filters) {
    // Truncated fetches do not count as read in full, because a missing entry may lie past the
    // cut.
    QSet<QUuid> readInFull;
    for (const AccountFetch &fetch : read) {
        if (!fetch.truncated)
            readInFull.insert(fetch.id);
    }
    SnoozedEntries out;
    for (const SnoozedEntry &entry : snoozed) {
        // Kept outright when the fetch still lists the entry or the filters would hide it anyway,
        // since in either case its absence proves nothing.
        if (lists(fetched, entry.url) || leftOutByClient(entry, filters)) {
            out.insert(entry.url, entry);
            continue;
        }
        // Owners are the enabled accounts whose kept results from the previous refresh listed this
        // address.
        QList<QUuid> owners;
        for (const ProviderAccount &account : enabled) {
            if (before.contains(account.id) &&
                lists(before.value(account.id).pullRequests, entry.url))
                owners.append(account.id);
        }
        // When no account listed it before, every enabled account must be read in full instead.
        if (owners.isEmpty()) {
            for (const ProviderAccount &account : enabled)
                owners.append(account.id);
        }
        // With no enabled account, owners stays empty and the entry is kept; owners {A, B} with
        // only A read in full keeps it, and with both read in full drops it.
        const bool settled = !owners.isEmpty() &&
                             std::all_of(owners.cbegin(), owners.cend(),
                                         [&](const QUuid &id) { return readInFull.contains(id); });
        if (!settled)
            out.insert(entry.url, entry);
    }
    return out;
}

QDateTime nextSnoozeWake(const SnoozedEntries &snoozed) {
    QDateTime earliest;
    for (const SnoozedEntry &entry : snoozed) {
        // Untimed snoozes are skipped, and an invalid `earliest` means no timed snooze has been
        // seen yet.
        if (!entry.untilChange() && (!earliest.isValid() || entry.until < earliest))
            earliest = entry.until;
    }
    return earliest;
}

QList<SnoozedEntry> snoozedInOrder(const SnoozedEntries &snoozed) {
    QList<SnoozedEntry> list(snoozed.cbegin(), snoozed.cend());
    // Titled entries sort before untitled ones, and titles compare case-insensitively; ties,
    // including every pair of untitled entries, fall back to the address.
    std::stable_sort(list.begin(), list.end(), [](const SnoozedEntry &a, const SnoozedEntry &b) {
        if (a.title.isEmpty() != b.title.isEmpty())
            return b.title.isEmpty();
        const int byTitle = QString::compare(a.title, b.title, Qt::CaseInsensitive);
        return byTitle != 0 ? byTitle < 0 : a.url < b.url;
    });
    return list;
}

std::optional<std::chrono::seconds> parseSnoozeDuration(const QString &text) {
    // At most nine digits, so even count times a week's seconds fits well inside qint64 before the
    // range check.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})([mhdw])$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 count = match.captured(1).toLongLong();
    // The pattern admits only m, h, d or w, so the default case leaves the unit at minutes.
    qint64 unit = 60;
    switch (match.captured(2).at(0).unicode()) {
    case u'h':
        unit = 60 * 60;
        break;
    case u'd':
        unit = kSnoozeDay.count();
        break;
    case u'w':
        unit = kSnoozeWeek.count();
        break;
    default:
        break;
    }
    const std::chrono::seconds length{count * unit};
    // Zero lengths such as 0m are refused, and so is anything over 365 days: 52w (364 days)
    // passes, while 53w and 366d fail.
    if (length <= std::chrono::seconds::zero() || length > kLongestSnooze)
        return std::nullopt;
    return length;
}

QString snoozeDurationForms() {
    //: Ends a command-line error about a snooze length; the units m, h, d and w stay as they are
    return QCoreApplication::translate(
        "Snooze", "a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), "
                  "such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)");
}

} // namespace quorril
