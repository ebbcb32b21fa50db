/*
 * Runs one request through a retry loop. Each attempt either yields a response, which
 * classifyResponse turns into a hand-back, a back-off retry or a rate-limit wait, or it fails with
 * a UrlLoadingError. Such a failure is retried with back-off while it is retryable and attempts
 * remain, and is otherwise mapped to a GitServiceError. Every wait goes through the injected Clock
 * with the caller's cancellation.
 */
#include "services/HttpExecutor.h"

#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/UrlLoadingError.h"
#include "services/NetworkErrorMapping.h"

#include <optional>

namespace quorril {

namespace {
// Formats a delay with one decimal for the log, e.g. 1.04 gives "1.0".
QString seconds(double value) {
    return QString::number(value, 'f', 1);
}
} // namespace

QCoro::Task<HttpResult> performRequest(HttpRequest request, RetryPolicy policy,
                                       std::shared_ptr<HttpTransport> transport,
                                       std::shared_ptr<Clock> clock, CancellationPtr cancellation) {
    const Logger &log = Log::category(u"network");
    const qint64 maxAttempts = policy.maxAttempts;
    // The loop has no bound of its own and ends only through co_return or a throw;
    // classifyResponse receives the attempt number for responses.
    for (int attempt = 1;; ++attempt) {
        std::optional<UrlLoadingError> failure;
        std::optional<HttpResult> result;
        // Only UrlLoadingError is caught, and any other transport exception leaves the coroutine
        // as it is, so whenever result is empty below, failure is set.
        try {
            auto sending = transport->send(request, cancellation);
            HttpResult received = co_await std::move(sending);
            result = std::move(received);
        } catch (const UrlLoadingError &error) {
            failure = error;
        }

        if (result) {
            const ResponseDecision decision =
                classifyResponse(result->response, attempt, policy, clock->now());
            switch (decision.action) {
            case ResponseDecision::Action::handBack:
                co_return std::move(*result);
            case ResponseDecision::Action::backoffRetry: {
                // A fresh jitter draw is taken for each attempt's delay.
                const double delay = backoffDelay(policy, attempt, secureJitterDraw());
                log.error("Retry attempt %ld/%ld after %ss", attempt, maxAttempts, seconds(delay));
                auto waiting = clock->sleep(delay, cancellation);
                co_await std::move(waiting);
                break;
            }
            case ResponseDecision::Action::rateLimitWait: {
                log.error("Rate limited, waiting %ss before retry", seconds(decision.wait));
                auto waiting = clock->sleep(decision.wait, cancellation);
                co_await std::move(waiting);
                break;
            }
            }
            continue;
        }

        // Cancellation is checked first, so a cancelled request is never retried or mapped as a
        // network error.
        if (failure->kind() == UrlLoadingError::Kind::cancelled) {
            log.info("Request cancelled");
            throw CancelledError();
        }
        // With maxAttempts 3, failures on attempts 1 and 2 wait and retry, and a failure on
        // attempt 3 falls through to the throw.
        if (isRetryableNetworkError(*failure) && attempt < maxAttempts) {
            const double delay = backoffDelay(policy, attempt, secureJitterDraw());
            log.error("Network error (%ld): retry %ld/%ld in %ss", failure->code(), attempt,
                      maxAttempts, seconds(delay));
            auto waiting = clock->sleep(delay, cancellation);
            co_await std::move(waiting);
            continue;
        }
        log.error("Network error (%ld) not retryable or max attempts reached", failure->code());
        throw mapNetworkError(*failure);
    }
}

} // namespace quorril
