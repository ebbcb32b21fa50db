#pragma once

#include "models/PullRequest.h"
#include "state/AccountResults.h"
#include "state/FetchOutcome.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <chrono>
#include <optional>

namespace quorril {

/// How long an entry stays out of sight: for a time, or (none) until it changes.
using SnoozeLength = std::optional<std::chrono::seconds>;

inline constexpr std::chrono::seconds kSnoozeDay{24 * 60 * 60};
inline constexpr std::chrono::seconds kSnoozeWeek{7 * 24 * 60 * 60};
/// The longest snooze: beyond it an entry is as good as gone, and a typo likelier than intent.
inline constexpr std::chrono::seconds kLongestSnooze{365 * 24 * 60 * 60};

/// One entry put aside by the user, kept by its web address.
struct SnoozedEntry {
    QString url;
    /// As last listed; empty while no refresh has listed it (snoozed on the command line).
    QString title;
    /// The entry's `updatedAt` when snoozed; empty until a refresh lists it, which then sets it.
    QString updatedAt;
    /// When it wakes; invalid for a snooze until the entry changes.
    QDateTime until;
    /// Whether it was a draft and its labels, as last listed: a client that leaves out drafts or
    /// labels may then leave it out without it being gone.
    bool isDraft = false;
    QStringList labels = {};

    bool untilChange() const { return !until.isValid(); }
    bool operator==(const SnoozedEntry &) const = default;
};

/// By web address.
using SnoozedEntries = QMap<QString, SnoozedEntry>;

/// The entries after snoozing `url` at `now`: title and `updatedAt` come from the listed entry
/// with that address, else from an earlier snooze of it, else stay unknown.
SnoozedEntries snoozeEntry(SnoozedEntries snoozed, const QString &url, SnoozeLength length,
                           const QDateTime &now, const QList<PullRequest> &listed);

/// The snooze step of the list: what is shown and what stays snoozed.
struct SnoozeStep {
    /// The listed entries that are not snoozed, in their order.
    QList<PullRequest> shown;
    SnoozedEntries snoozed;

    bool operator==(const SnoozeStep &) const = default;
};

/// Wakes what is due at `now` (a timed snooze whose time has come, listed or not) and what
/// changed (a snooze until it changes whose listed entry has another `updatedAt`), and hides
/// the rest. A snoozed entry listed for the first time takes its title and `updatedAt` from the
/// list; titles follow the list.
SnoozeStep applySnoozes(const SnoozedEntries &snoozed, const QList<PullRequest> &listed,
                        const QDateTime &now);

/// The snoozes that still matter after a refresh over the `enabled` accounts in which those of
/// `read` were read with `filters`. `fetched` is the queue as fetched, before the display
/// filters: an entry they hide still awaits review. An entry nobody lists any more is dropped
/// once the accounts that listed it before (`before`, the kept results of the previous refresh;
/// every enabled account when none did) have all been read in full, unless it was last listed
/// as something `filters` leaves out; until then it stays.
SnoozedEntries dropNoLongerAwaited(const SnoozedEntries &snoozed, const QList<PullRequest> &fetched,
                                   const QList<ProviderAccount> &enabled, const KeptResults &before,
                                   const QList<AccountFetch> &read,
                                   const FetchFilters &filters = {});

/// The earliest time a timed snooze wakes; invalid when none is timed.
QDateTime nextSnoozeWake(const SnoozedEntries &snoozed);

/// In the order a list of them shows: by title (unknown ones last, by address).
QList<SnoozedEntry> snoozedInOrder(const SnoozedEntries &snoozed);

/// A duration such as 30m, 2h, 1d or 1w: a whole number above zero and one unit (m, h, d, w),
/// at most a year. None for anything else.
std::optional<std::chrono::seconds> parseSnoozeDuration(const QString &text);

/// The accepted forms, for a message about bad input.
QString snoozeDurationForms();

} // namespace quorril
