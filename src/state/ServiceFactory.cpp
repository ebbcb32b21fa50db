/*
 * Maps an account's provider to the matching client and hands each client the shared transport and
 * clock. Public GitHub ignores the account's base address and always uses the default root, while
 * the other three providers use the account's address. GitHub Enterprise Server reuses the GitHub
 * client through its server-specific constructor.
 */
#include "state/ServiceFactory.h"

#include "services/GitHubService.h"
#include "services/GitLabService.h"
#include "services/GiteaService.h"

namespace quorril {

std::shared_ptr<GitServiceProtocol> makeService(const ProviderAccount &account,
                                                const QString &token,
                                                std::shared_ptr<HttpTransport> transport,
                                                std::shared_ptr<Clock> clock) {
    switch (account.provider) {
    case GitProvider::github:
        return std::make_shared<GitHubService>(token, defaultBaseURL(GitProvider::github),
                                               std::move(transport), std::move(clock));
    case GitProvider::gitlab:
        return std::make_shared<GitLabService>(account.baseURL, token, std::move(transport),
                                               std::move(clock));
    case GitProvider::gitea:
        return std::make_shared<GiteaService>(account.baseURL, token, std::move(transport),
                                              std::move(clock));
    case GitProvider::githubEnterprise:
        return std::make_shared<GitHubService>(GitHubService::enterpriseServer(
            token, account.baseURL, std::move(transport), std::move(clock)));
    }
    // Reached only when the provider holds a value the switch does not name; callers then get a
    // null client.
    return nullptr;
}

} // namespace quorril
