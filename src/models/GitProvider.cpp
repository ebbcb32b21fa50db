/*
 * Maps providers to display names, parses names back, and supplies default API roots. The display
 * name is the one key for a provider: parsing compares against it and qHash hashes it.
 */
#include "models/GitProvider.h"

#include <QHashFunctions>

namespace quorril {

namespace {
// An unset variable and an empty one both fall back to the built-in root.
QString rootFromEnvironment(const char *variable, const char *fallback) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

QList<GitProvider> allGitProviders() {
    return {GitProvider::github, GitProvider::gitlab, GitProvider::gitea,
            GitProvider::githubEnterprise};
}

QString displayName(GitProvider provider) {
    switch (provider) {
    case GitProvider::github:
        return QStringLiteral("GitHub");
    case GitProvider::gitlab:
        return QStringLiteral("GitLab");
    case GitProvider::gitea:
        return QStringLiteral("Gitea");
    case GitProvider::githubEnterprise:
        return QStringLiteral("GitHub Enterprise Server");
    }
    return {};
}

// Linear scan with an exact, case-sensitive match, so "github" returns nullopt.
std::optional<GitProvider> gitProviderFromRawValue(QStringView raw) {
    for (GitProvider p : allGitProviders()) {
        if (raw == displayName(p))
            return p;
    }
    return std::nullopt;
}

QString defaultBaseURL(GitProvider provider) {
    // Static locals read the environment on the first call only; changes made later in the process
    // are not seen.
    static const QString github =
        rootFromEnvironment("QUORRIL_GITHUB_API_URL", "https://api.github.com");
    static const QString gitlab =
        rootFromEnvironment("QUORRIL_GITLAB_API_URL", "https://gitlab.com/api/v4");
    switch (provider) {
    case GitProvider::github:
        return github;
    case GitProvider::gitlab:
        return gitlab;
    case GitProvider::gitea:
    case GitProvider::githubEnterprise:
        return {};
    }
    return {};
}

bool needsServerAddress(GitProvider provider) {
    return provider == GitProvider::gitea || provider == GitProvider::githubEnterprise;
}

// Hashing the display name keeps the hash consistent with the name parsing uses.
size_t qHash(GitProvider provider, size_t seed) noexcept {
    return ::qHash(displayName(provider), seed);
}

} // namespace quorril
