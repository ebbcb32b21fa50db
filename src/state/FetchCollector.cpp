#include "state/FetchCollector.h"

namespace quorril {

QCoro::Task<void> fetchAccount(QUuid id, std::shared_ptr<GitServiceProtocol> client,
                               bool filterDrafts, QStringList labels, CancellationPtr cancellation,
                               std::shared_ptr<FetchCollector> collector) {
    try {
        QList<PullRequest> list =
            co_await client->fetchPullRequests(filterDrafts, labels, cancellation);
        collector->add({id, std::move(list)});
    } catch (...) {
        collector->add({id, std::current_exception()});
    }
}

} // namespace quorril
