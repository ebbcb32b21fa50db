#include "state/NewReviews.h"

namespace quorril {

NewReviews decideNewReviews(const SeenResults &previous, const FetchOutcome &current, bool demo) {
    NewReviews decision;
    if (demo)
        return decision;
    for (const AccountFetch &fetch : current.succeeded) {
        SeenResult seen{current.filters, {}};
        for (const PullRequest &pr : fetch.pullRequests)
            seen.ids.insert(pr.id());
        const auto before = previous.constFind(fetch.id);
        const bool baseline = before == previous.cend() || before->filters != current.filters;
        if (!baseline) {
            AccountFetch fresh{fetch.id, {}};
            for (const PullRequest &pr : fetch.pullRequests) {
                if (!before->ids.contains(pr.id()))
                    fresh.pullRequests.append(pr);
            }
            if (!fresh.pullRequests.isEmpty())
                decision.newByAccount.append(std::move(fresh));
        }
        decision.remembered.insert(fetch.id, std::move(seen));
    }
    for (const QUuid &id : current.failed) {
        // An account that also succeeded in this outcome keeps its fresh result.
        if (previous.contains(id) && !decision.remembered.contains(id))
            decision.remembered.insert(id, previous.value(id));
    }
    return decision;
}

QList<PullRequest> allNewReviews(const NewReviews &decision) {
    QList<PullRequest> all;
    for (const AccountFetch &fetch : decision.newByAccount)
        all.append(fetch.pullRequests);
    return all;
}

} // namespace quorril
