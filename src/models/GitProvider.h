#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace quorril {

/// The supported services, in the order of the list of all cases.
enum class GitProvider { github, gitlab, gitea };

QList<GitProvider> allGitProviders();

/// The raw value, which is also the name shown and logged: "GitHub", "GitLab", "Gitea".
QString displayName(GitProvider provider);

/// Parses exactly "GitHub", "GitLab" or "Gitea" (case-sensitive).
std::optional<GitProvider> gitProviderFromRawValue(QStringView raw);

/// The implied API root of a new account; empty for Gitea, which has no default. The public
/// roots can be redirected by QUORRIL_GITHUB_API_URL and QUORRIL_GITLAB_API_URL, read once.
QString defaultBaseURL(GitProvider provider);

size_t qHash(GitProvider provider, size_t seed = 0) noexcept;

} // namespace quorril
