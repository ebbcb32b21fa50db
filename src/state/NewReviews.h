#pragma once

#include "models/ProviderAccount.h"
#include "state/FetchOutcome.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

namespace quorril {

/// What is kept of an account's last successful fetch: the pull-request ids, the filter
/// values they were fetched with, and whether they were the whole queue.
struct SeenResult {
    FetchFilters filters;
    QSet<QString> ids;
    /// The read stopped at the client's cap, so an id missing from it may have been there.
    bool truncated = false;
    /// When a truncated result was read; invalid otherwise and where unknown.
    QDateTime readAt;

    bool operator==(const SeenResult &) const = default;
};

using SeenResults = QMap<QUuid, SeenResult>;

/// The pull requests that newly ask for review, and what to remember for the next refresh.
struct NewReviews {
    /// Only accounts with something new, in the order of the outcome.
    QList<AccountFetch> newByAccount;
    SeenResults remembered;

    bool operator==(const NewReviews &) const = default;
};

/// Per account, the pull requests whose id was not in its previous successful result, where
/// that result was the whole queue or the pull request was created after it was read. An
/// account seen for the first time, or last seen with other filter values, is a baseline; a
/// failed account keeps its previous result; accounts absent from the outcome are forgotten.
/// A pull request is announced once per web address, for the first account listing it, and not
/// at all when another account listed it before (also one that failed and still lists it).
/// In demo mode nothing is new and everything is forgotten, so leaving it starts a baseline.
NewReviews decideNewReviews(const SeenResults &previous, const FetchOutcome &current, bool demo);

/// What stays remembered when the account list changes from `before` to `after`: an account
/// removed, disabled or edited starts over with a baseline, so enabling it again does not
/// announce what arrived meanwhile.
SeenResults forgetChangedAccounts(const SeenResults &seen, const QList<ProviderAccount> &before,
                                  const QList<ProviderAccount> &after);

/// Every new pull request of the decision, in its order.
QList<PullRequest> allNewReviews(const NewReviews &decision);

} // namespace quorril
