/*
 * Turns a ListReport into the two forms that `quorril list` prints. accountReport maps an account
 * and its status onto an AccountReport and folds the rate-limit notice and hidden parts into
 * warnings. formatListText writes groups, accounts, the snoozed count and the last error as lines.
 * formatListJson puts pullRequestsJson, per-group id lists, accountsJson and snoozedJson under one
 * object. The JSON helpers write null for an absent optional instead of dropping the key; only
 * "warnings" and "teamRequests" appear solely when present.
 */
#include "app/ListReport.h"

#include "models/IsoTimestamp.h"
#include "state/NoticeTexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {
// For example, number 42 titled "Fix crash" by alice gives "repo#42  Fix crash  by alice". A draft
// then gets "  [draft]" wrapped around the whole line, and labels bug and ui append "  (bug, ui)"
// after that.
QString pullRequestLine(const PullRequest &pr) {
    //: A pull request in the plain list: repository, number, title and author's login
    QString line =
        QCoreApplication::translate("ListReport", "%1#%2  %3  by %4")
            .arg(pr.repositoryName(), QString::number(pr.number()), pr.title(), pr.user().login);
    if (pr.isDraft())
        //: %1 is a pull request's line in the plain list, marked as a draft
        line = QCoreApplication::translate("ListReport", "%1  [draft]").arg(line);
    if (!pr.labels().isEmpty())
        line += QStringLiteral("  (") + pr.labels().join(QStringLiteral(", ")) + u')';
    return line;
}

/// An account's state as the plain form says it; the JSON form keeps the word itself.
QString accountStatusText(const QString &status) {
    //: An account's state in the plain list
    if (status == QLatin1String("success"))
        return QCoreApplication::translate("ListReport", "success");
    //: An account's state in the plain list
    if (status == QLatin1String("error"))
        return QCoreApplication::translate("ListReport", "error");
    //: An account's state in the plain list: its pull requests are being fetched
    if (status == QLatin1String("loading"))
        return QCoreApplication::translate("ListReport", "loading");
    //: An account's state in the plain list: not fetched yet
    if (status == QLatin1String("unknown"))
        return QCoreApplication::translate("ListReport", "unknown");
    // Any other word is returned untranslated.
    return status;
}

// A missing value becomes JSON null, so the key is still written.
QJsonValue optionalText(const std::optional<QString> &text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The review's "at" value is written as the review holds it, with no reformatting.
QJsonValue lastReviewJson(const std::optional<LastReview> &review) {
    if (!review)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("state"), reviewStateText(review->state)},
                       {QStringLiteral("at"), review->at}};
}
} // namespace

// The initializer follows the struct's field order. status starts empty, and error and lastFetch
// start absent; the switch below fills them in for the matching kind.
AccountReport accountReport(const ProviderAccount &account, const AccountStatus &status) {
    AccountReport report{canonicalIdText(account.id),
                         account.name,
                         displayName(account.provider),
                         QString(),
                         std::nullopt,
                         std::nullopt,
                         status.truncated,
                         status.rateLimit};
    // Warnings keep a fixed order: the rate-limit notice first, then one line per hidden part in
    // the status's order.
    if (!status.rateLimitNotice.isEmpty())
        report.warnings.append(status.rateLimitNotice);
    for (const HiddenPart &part : status.hidden)
        report.warnings.append(hiddenPartText(part));
    switch (status.kind) {
    case AccountStatus::Kind::success:
        report.status = QStringLiteral("success");
        // Only a success carries a fetch time, and only an error carries error text. Loading and
        // unknown carry neither.
        report.lastFetch = isoTimestampParser().string(status.lastFetch);
        break;
    case AccountStatus::Kind::error:
        report.status = QStringLiteral("error");
        report.error = status.error;
        break;
    case AccountStatus::Kind::loading:
        report.status = QStringLiteral("loading");
        break;
    case AccountStatus::Kind::unknown:
        report.status = QStringLiteral("unknown");
        break;
    }
    return report;
}

// A budget whose reset time is an invalid QDateTime still yields an object, with "resetAt" set to
// null.
QJsonValue rateBudgetJson(const std::optional<RateBudget> &budget) {
    if (!budget)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{
        {QStringLiteral("remaining"), budget->remaining},
        {QStringLiteral("limit"), budget->limit},
        {QStringLiteral("resetAt"), budget->resetAt.isValid()
                                        ? QJsonValue(isoTimestampParser().string(budget->resetAt))
                                        : QJsonValue(QJsonValue::Null)},
    };
}

QJsonArray accountsJson(const QList<AccountReport> &reports) {
    QJsonArray accounts;
    for (const AccountReport &a : reports) {
        accounts.append(QJsonObject{
            {QStringLiteral("id"), a.id},
            {QStringLiteral("name"), a.name},
            {QStringLiteral("provider"), a.provider},
            {QStringLiteral("status"), a.status},
            {QStringLiteral("error"), optionalText(a.error)},
            {QStringLiteral("lastFetch"), optionalText(a.lastFetch)},
            {QStringLiteral("truncated"), a.truncated},
            {QStringLiteral("rateLimit"), rateBudgetJson(a.rateLimit)},
        });
        // Only where there is one: readers that compare whole records keep working.
        if (!a.warnings.isEmpty()) {
            // A QJsonArray element cannot be edited in place, so the record is copied out, given
            // its warnings and written back at the last index.
            QJsonObject record = accounts.last().toObject();
            record.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(a.warnings));
            accounts.replace(accounts.size() - 1, record);
        }
    }
    return accounts;
}

QString formatListText(const ListReport &report) {
    QString out;
    // An empty list prints this one line and skips the groups. Accounts, snoozed and error lines
    // still follow.
    if (report.pullRequests.isEmpty()) {
        out +=
            QCoreApplication::translate("ListReport", "No pull requests awaiting review.") + u'\n';
    } else {
        for (const PullRequestGroup &group : report.groups) {
            // A group gets a header when grouping is on, and a team-requests group gets one even
            // when grouping is off. Lines under a header are indented two spaces, and a group with
            // an empty name is headed "(unknown repository)".
            const bool headed = report.grouped || group.teamRequests;
            if (headed)
                out += (group.name.isEmpty()
                            ? QCoreApplication::translate("ListReport", "(unknown repository)")
                            : group.name) +
                       u'\n';
            for (const PullRequest &pr : group.pullRequests)
                out += (headed ? QStringLiteral("  ") : QString()) + pullRequestLine(pr) + u'\n';
        }
    }
    // Each account line ends in " - <error>" only when an error is present. Its warnings follow,
    // indented two spaces.
    for (const AccountReport &account : report.accounts) {
        const QString status = accountStatusText(account.status);
        //: An account in the plain list: its name, provider and state, then the error
        out +=
            (account.error ? QCoreApplication::translate("ListReport", "Account %1 (%2): %3 - %4")
                                 .arg(account.name, account.provider, status, *account.error)
                           : QCoreApplication::translate("ListReport", "Account %1 (%2): %3")
                                 .arg(account.name, account.provider, status)) +
            u'\n';
        for (const QString &warning : account.warnings)
            out += QStringLiteral("  ") + warning + u'\n';
    }
    // %n is filled with the snoozed count, which also picks the translation's plural form.
    if (!report.snoozed.isEmpty())
        out += QCoreApplication::translate("ListReport", "Snoozed: %n (quorril snoozed lists them)",
                                           nullptr, int(report.snoozed.size())) +
               u'\n';
    if (report.lastError)
        out +=
            QCoreApplication::translate("ListReport", "Error: %1").arg(*report.lastError) + u'\n';
    return out;
}

// requestedDirectly and checks become null when unknown. yourLastReview goes through
// lastReviewJson, and the timestamps are written as the pull request returns them.
QJsonArray pullRequestsJson(const QList<PullRequest> &prs) {
    QJsonArray pullRequests;
    for (const PullRequest &pr : prs) {
        pullRequests.append(QJsonObject{
            {QStringLiteral("id"), pr.id()},
            {QStringLiteral("number"), pr.number()},
            {QStringLiteral("title"), pr.title()},
            {QStringLiteral("url"), pr.htmlURL()},
            {QStringLiteral("state"), pr.state()},
            {QStringLiteral("isDraft"), pr.isDraft()},
            {QStringLiteral("author"), pr.user().login},
            {QStringLiteral("labels"), QJsonArray::fromStringList(pr.labels())},
            {QStringLiteral("createdAt"), pr.createdAt()},
            {QStringLiteral("updatedAt"), pr.updatedAt()},
            {QStringLiteral("repository"), pr.repositoryName()},
            {QStringLiteral("requestedDirectly"), pr.requestedDirectly()
                                                      ? QJsonValue(*pr.requestedDirectly())
                                                      : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("requestedTeams"), QJsonArray::fromStringList(pr.requestedTeams())},
            {QStringLiteral("yourLastReview"), lastReviewJson(pr.yourLastReview())},
            {QStringLiteral("checks"), pr.checks() ? QJsonValue(checksStateText(*pr.checks()))
                                                   : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("waitingSince"), pr.waitingSince()},
        });
    }
    return pullRequests;
}

QJsonArray snoozedJson(const QList<SnoozedEntry> &snoozed) {
    QJsonArray records;
    for (const SnoozedEntry &entry : snoozed) {
        // An empty title is written as null. A snooze that lasts until the entry changes has a
        // null "until", and its "untilChange" is true.
        records.append(QJsonObject{
            {QStringLiteral("url"), entry.url},
            {QStringLiteral("title"),
             entry.title.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(entry.title)},
            {QStringLiteral("until"), entry.untilChange()
                                          ? QJsonValue(QJsonValue::Null)
                                          : QJsonValue(isoTimestampParser().string(entry.until))},
            {QStringLiteral("untilChange"), entry.untilChange()},
        });
    }
    return records;
}

// Groups carry only ids that point into "pullRequests", so each record is written once.
// "teamRequests" is added only when true, and the document is indented.
QByteArray formatListJson(const ListReport &report) {
    const QJsonArray pullRequests = pullRequestsJson(report.pullRequests);
    QJsonArray groups;
    for (const PullRequestGroup &group : report.groups) {
        QJsonArray ids;
        for (const PullRequest &pr : group.pullRequests)
            ids.append(pr.id());
        QJsonObject entry{{QStringLiteral("name"), group.name}, {QStringLiteral("ids"), ids}};
        if (group.teamRequests)
            entry.insert(QStringLiteral("teamRequests"), true);
        groups.append(entry);
    }
    const QJsonObject root{
        {QStringLiteral("pullRequests"), pullRequests},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("accounts"), accountsJson(report.accounts)},
        {QStringLiteral("lastError"), optionalText(report.lastError)},
        {QStringLiteral("snoozed"), snoozedJson(report.snoozed)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace quorril
