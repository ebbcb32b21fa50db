#pragma once

#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"
#include "platform/Cancellation.h"
#include "platform/Clock.h"
#include "services/GitServiceProtocol.h"

#include <QObject>
#include <QUuid>

#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace quorril {

/// The account error of an enabled account without a stored token (source text; translated
/// where it is recorded).
inline constexpr const char *kMissingTokenError =
    QT_TRANSLATE_NOOP("FetchCollector", "No token found");

/// Collects the outcomes of one run's account fetches in the order they complete, and wakes
/// the consumer waiting for the next one.
class FetchCollector : public QObject {
public:
    struct Outcome {
        QUuid id;
        std::variant<FetchedReviews, std::exception_ptr> result;
    };

    void add(Outcome outcome) {
        m_outcomes.push_back(std::move(outcome));
        // Resumed from the event loop, not inside the finishing fetch.
        if (auto waiter = std::exchange(m_waiter, {}))
            QMetaObject::invokeMethod(
                this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
    std::optional<Outcome> take() {
        if (m_outcomes.empty())
            return std::nullopt;
        Outcome o = std::move(m_outcomes.front());
        m_outcomes.pop_front();
        return o;
    }

    /// Awaits until an outcome is waiting to be taken.
    auto next() {
        struct Awaiter {
            FetchCollector *collector;
            bool await_ready() const noexcept { return !collector->m_outcomes.empty(); }
            void await_suspend(std::coroutine_handle<> handle) noexcept {
                collector->m_waiter = handle;
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

private:
    std::deque<Outcome> m_outcomes;
    std::coroutine_handle<> m_waiter;
};

/// A rate limit a server answered with.
struct RateLimitAnswer {
    std::optional<QDateTime> resetAt;
    std::optional<RateBudget> budget;
};

/// One account's fetch; owns its client until the fetch ends, then hands its outcome over.
QCoro::Task<void> fetchAccount(QUuid id, std::shared_ptr<GitServiceProtocol> client,
                               bool filterDrafts, QStringList labels, CancellationPtr cancellation,
                               std::shared_ptr<FetchCollector> collector);

/// What one run's account fetches ended with.
struct GatheredFetches {
    QMap<QUuid, FetchedReviews> read;
    QMap<QUuid, QString> errors;
    /// The accounts whose error no longer holds: those read and those cancelled.
    QSet<QUuid> cleared;
    /// When each account read was received.
    QMap<QUuid, QDateTime> readAt;
    /// The accounts whose server answered with a rate limit: its reset and budget, where told.
    QMap<QUuid, RateLimitAnswer> rateLimited;
};

/// Where a run gets its tokens and clients from.
struct FetchSources {
    std::function<QCoro::Task<TokenLookups>(QStringList, CancellationPtr)> getTokens;
    std::function<std::shared_ptr<GitServiceProtocol>(const ProviderAccount &, const QString &)>
        makeService;
    std::shared_ptr<Clock> clock;
    /// False once the owner of the run is gone: then no fetch starts.
    std::function<bool()> isWanted;
};

/// Reads the tokens of `accounts` in one keyring exchange, then fetches every account with a
/// token side by side; an account without one ends with an error.
QCoro::Task<GatheredFetches> gatherFetches(QList<ProviderAccount> accounts, FetchSources sources,
                                           bool filterDrafts, QStringList labels,
                                           CancellationPtr cancellation);

} // namespace quorril
