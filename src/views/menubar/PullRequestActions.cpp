#include "views/menubar/PullRequestActions.h"

#include <QClipboard>
#include <QDesktopServices>

namespace quorril {

UrlOpener desktopUrlOpener() {
    return [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

void openPullRequest(const PullRequest &pr, const UrlOpener &opener) {
    const QUrl url(pr.htmlURL(), QUrl::StrictMode);
    if (pr.htmlURL().isEmpty() || !url.isValid())
        return;
    opener(url);
}

void copyPullRequestURL(const PullRequest &pr, QClipboard *clipboard) {
    clipboard->clear();
    clipboard->setText(pr.htmlURL());
}

} // namespace quorril
