#pragma once

#include "platform/UrlLoadingError.h"
#include "services/GitServiceError.h"

namespace quorril {

/// Failures that another attempt may cure (a missing host or any TLS failure will not).
bool isRetryableNetworkError(const UrlLoadingError &error);

/// The error a caller sees once the executor gives up on a failure.
GitServiceError mapNetworkError(const UrlLoadingError &error);

} // namespace quorril
