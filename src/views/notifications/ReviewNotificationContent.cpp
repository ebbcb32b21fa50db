#include "views/notifications/ReviewNotificationContent.h"

#include "views/menubar/PullRequestEntry.h"

namespace quorril {

namespace {

constexpr qsizetype kSingleLimit = 3;
constexpr qsizetype kListedTitles = 5;

} // namespace

QString escapeNotificationMarkup(QString text) {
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
    if (newRequests.size() <= kSingleLimit) {
        for (const PullRequest &pr : newRequests) {
            const QString body = pr.repositoryName() + QStringLiteral(" #") +
                                 QString::number(pr.number()) + QStringLiteral(" \u00B7 by ") +
                                 pr.user().login;
            contents.append({entryTitle(pr, false), bodyText(body), actions, pr, 1});
        }
        return contents;
    }

    QStringList lines;
    for (const PullRequest &pr : newRequests.mid(0, kListedTitles))
        lines << entryTitle(pr, false);
    if (newRequests.size() > kListedTitles)
        lines << QStringLiteral("and %1 more").arg(newRequests.size() - kListedTitles);
    contents.append({QStringLiteral("%1 new review requests").arg(newRequests.size()),
                     bodyText(lines.join(u'\n')), actions, std::nullopt, newRequests.size()});
    return contents;
}

} // namespace quorril
