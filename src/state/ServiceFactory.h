#pragma once

#include "models/ProviderAccount.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"

#include <memory>

namespace quorril {

/// Builds a fresh client for an account: GitHub always talks to the public API root (the
/// account's base address is not used), GitLab, Gitea and GitHub Enterprise Server to the
/// account's base address.
std::shared_ptr<GitServiceProtocol> makeService(const ProviderAccount &account,
                                                const QString &token,
                                                std::shared_ptr<HttpTransport> transport,
                                                std::shared_ptr<Clock> clock);

} // namespace quorril
