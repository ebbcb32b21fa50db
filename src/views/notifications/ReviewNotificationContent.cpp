/*
 * Turns a batch of new review requests into notification contents that fit the server's
 * capabilities. Up to three requests give one notification each; more give a single summary that
 * lists up to five titles and says how many remain. Bodies are escaped only when the server reads
 * markup, and the default-action flag follows the "actions" capability.
 */
#include "views/notifications/ReviewNotificationContent.h"

#include "views/menubar/PullRequestEntry.h"

#include <QCoreApplication>

namespace quorril {

namespace {

constexpr qsizetype kSingleLimit = 3;
constexpr qsizetype kListedTitles = 5;

} // namespace

QString escapeNotificationMarkup(QString text) {
    // The ampersand is replaced first; done later, it would also turn the "&" in "&lt;" into
    // "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

QList<ReviewNotificationContent> reviewNotificationContents(const QList<PullRequest> &newRequests,
                                                            const QStringList &capabilities) {
    const bool actions = capabilities.contains(QStringLiteral("actions"));
    const bool markup = capabilities.contains(QStringLiteral("body-markup"));
    const auto bodyText = [markup](const QString &text) {
        return markup ? escapeNotificationMarkup(text) : text;
    };

    QList<ReviewNotificationContent> contents;
    // For example 3 requests give three notifications, each carrying its pull request and a count
    // of 1; 4 requests give one summary.
    if (newRequests.size() <= kSingleLimit) {
        for (const PullRequest &pr : newRequests) {
            //: Notification body: %1 is the repository, %2 the pull request's number, %3 its
            //: author's login
            const QString body =
                QCoreApplication::translate("ReviewNotificationContent", "%1 #%2 · by %3")
                    .arg(pr.repositoryName(), QString::number(pr.number()), pr.user().login);
            contents.append({entryTitle(pr, false), bodyText(body), actions, pr, 1});
        }
        return contents;
    }

    QStringList lines;
    for (const PullRequest &pr : newRequests.mid(0, kListedTitles))
        lines << entryTitle(pr, false);
    // For example 8 requests list five titles followed by "and 3 more".
    if (newRequests.size() > kListedTitles)
        //: Last line of a notification listing the first titles of new review requests
        lines << QCoreApplication::translate("ReviewNotificationContent", "and %n more", nullptr,
                                             int(newRequests.size() - kListedTitles));
    contents.append(
        {QCoreApplication::translate("ReviewNotificationContent", "%n new review requests", nullptr,
                                     int(newRequests.size())),
         bodyText(lines.join(u'\n')), actions, std::nullopt, newRequests.size()});
    return contents;
}

} // namespace quorril
