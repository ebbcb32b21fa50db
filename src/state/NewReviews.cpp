#include "state/NewReviews.h"

#include "models/IsoTimestamp.h"

namespace quorril {

namespace {
/// Whether an id missing from `before` is new: a cut-off result may have left it out, so then
/// only a pull request created after that read is.
bool missingMeansNew(const SeenResult &before, const PullRequest &pr) {
    if (!before.truncated)
        return true;
    const auto created = isoTimestampParser().date(pr.createdAt());
    return created && before.readAt.isValid() && *created > before.readAt;
}
} // namespace

NewReviews decideNewReviews(const SeenResults &previous, const FetchOutcome &current, bool demo) {
    NewReviews decision;
    if (demo)
        return decision;
    // Web addresses some account listed before: a request reaching one account again through
    // another (a team request, an account added twice) is not new.
    QSet<QString> known;
    const auto know = [&known](const PullRequest &pr) {
        if (!pr.htmlURL().isEmpty())
            known.insert(pr.htmlURL());
    };
    for (const AccountFetch &kept : current.kept) {
        for (const PullRequest &pr : kept.pullRequests)
            know(pr);
    }
    QList<AccountFetch> candidates;
    for (const AccountFetch &fetch : current.succeeded) {
        // The time matters only for a cut-off result; without it an unchanged result is equal.
        SeenResult seen{
            current.filters, {}, fetch.truncated, fetch.truncated ? fetch.readAt : QDateTime()};
        for (const PullRequest &pr : fetch.pullRequests)
            seen.ids.insert(pr.id());
        const auto before = previous.constFind(fetch.id);
        const bool baseline = before == previous.cend() || before->filters != current.filters;
        if (!baseline) {
            AccountFetch fresh{fetch.id, {}, fetch.truncated, fetch.readAt};
            for (const PullRequest &pr : fetch.pullRequests) {
                if (before->ids.contains(pr.id()) || !missingMeansNew(*before, pr))
                    know(pr);
                else
                    fresh.pullRequests.append(pr);
            }
            candidates.append(std::move(fresh));
        }
        decision.remembered.insert(fetch.id, std::move(seen));
    }
    // One announcement per address, for the first account in the outcome's order.
    QSet<QString> announced;
    for (AccountFetch &fresh : candidates) {
        fresh.pullRequests.removeIf([&](const PullRequest &pr) {
            const QString &address = pr.htmlURL();
            if (address.isEmpty())
                return false;
            if (known.contains(address) || announced.contains(address))
                return true;
            announced.insert(address);
            return false;
        });
        if (!fresh.pullRequests.isEmpty())
            decision.newByAccount.append(std::move(fresh));
    }
    for (const QUuid &id : current.failed) {
        // An account that also succeeded in this outcome keeps its fresh result.
        if (previous.contains(id) && !decision.remembered.contains(id))
            decision.remembered.insert(id, previous.value(id));
    }
    return decision;
}

SeenResults forgetChangedAccounts(const SeenResults &seen, const QList<ProviderAccount> &before,
                                  const QList<ProviderAccount> &after) {
    SeenResults kept;
    for (const ProviderAccount &account : after) {
        const auto found = seen.constFind(account.id);
        if (found != seen.cend() && account.isEnabled && before.contains(account))
            kept.insert(account.id, *found);
    }
    return kept;
}

QList<PullRequest> allNewReviews(const NewReviews &decision) {
    QList<PullRequest> all;
    for (const AccountFetch &fetch : decision.newByAccount)
        all.append(fetch.pullRequests);
    return all;
}

} // namespace quorril
