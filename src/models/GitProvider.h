#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace quorril {

/// The supported services, in the order of the list of all cases.
enum class GitProvider { github, gitlab, gitea, githubEnterprise };

QList<GitProvider> allGitProviders();

/// The raw value, which is also the name shown and logged: "GitHub", "GitLab", "Gitea",
/// "GitHub Enterprise Server".
QString displayName(GitProvider provider);

/// Parses exactly one of the display names (case-sensitive).
std::optional<GitProvider> gitProviderFromRawValue(QStringView raw);

/// The implied API root of a new account; empty for Gitea and GitHub Enterprise Server, which
/// have no default. The public roots can be redirected by QUORRIL_GITHUB_API_URL and
/// QUORRIL_GITLAB_API_URL, read once.
QString defaultBaseURL(GitProvider provider);

/// Whether the user must give the server's address: there is no public service to fall back on.
bool needsServerAddress(GitProvider provider);

size_t qHash(GitProvider provider, size_t seed = 0) noexcept;

} // namespace quorril
