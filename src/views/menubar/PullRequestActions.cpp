/*
 * Carries out an entry's open and copy commands: opening passes the address through
 * openableWebAddress before the given opener, while copying writes the stored address straight to
 * the clipboard.
 */
#include "views/menubar/PullRequestActions.h"

#include "models/WebAddress.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QDesktopServices>

namespace quorril {

UrlOpener desktopUrlOpener() {
    return [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

// An address openableWebAddress refuses is only logged at debug level.
void openPullRequest(const PullRequest &pr, const UrlOpener &opener) {
    if (const std::optional<QUrl> url = openableWebAddress(pr.htmlURL())) {
        opener(*url);
        return;
    }
    // The scheme alone: the address may carry user names and passwords.
    const QString scheme = QUrl(pr.htmlURL()).scheme();
    Log::category(u"app").debug("Not opening a pull request address with scheme '%s': only web "
                                "addresses with a host are opened",
                                scheme);
}

// The clipboard must be non-null; it is cleared before the new text is set.
void copyPullRequestURL(const PullRequest &pr, QClipboard *clipboard) {
    clipboard->clear();
    clipboard->setText(pr.htmlURL());
}

} // namespace quorril
