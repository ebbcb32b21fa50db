#pragma once

#include "platform/Cancellation.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "services/RetryPolicy.h"

#include <memory>

namespace quorril {

/// Sends `request`, retrying transient failures with jittered exponential back-off and waiting
/// out announced rate limits. Hands back the final response whatever its status. Throws
/// GitServiceError when no response came, CancelledError when cancelled, and any other error
/// of the transport unchanged.
QCoro::Task<HttpResult> performRequest(HttpRequest request, RetryPolicy policy,
                                       std::shared_ptr<HttpTransport> transport,
                                       std::shared_ptr<Clock> clock, CancellationPtr cancellation);

} // namespace quorril
