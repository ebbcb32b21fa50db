#pragma once

#include "models/PullRequest.h"

#include <QByteArray>
#include <QList>

namespace quorril::bench {

/// Answer bodies as each provider sends them: `count` pull requests with `labels` labels each
/// (GitHub's as one page of several, with its page info).
QByteArray gitHubPage(int count, int labels);
QByteArray gitLabPage(int count, int labels);
QByteArray giteaPage(int count, int labels);

/// `count` pull requests spread over `repositories` repositories, updated at scattered times.
QList<PullRequest> samplePullRequests(int count, int repositories);

} // namespace quorril::bench
