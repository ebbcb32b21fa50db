#include "app/ListReport.h"

#include "models/IsoTimestamp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {
QString pullRequestLine(const PullRequest &pr) {
    QString line = pr.repositoryName() + QStringLiteral("#") + QString::number(pr.number()) +
                   QStringLiteral("  ") + pr.title() + QStringLiteral("  by ") + pr.user().login;
    if (pr.isDraft())
        line += QStringLiteral("  [draft]");
    if (!pr.labels().isEmpty())
        line += QStringLiteral("  (") + pr.labels().join(QStringLiteral(", ")) + u')';
    return line;
}

QJsonValue optionalText(const std::optional<QString> &text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonValue lastReviewJson(const std::optional<LastReview> &review) {
    if (!review)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("state"), reviewStateText(review->state)},
                       {QStringLiteral("at"), review->at}};
}
} // namespace

AccountReport accountReport(const ProviderAccount &account, const AccountStatus &status) {
    AccountReport report{canonicalIdText(account.id),
                         account.name,
                         displayName(account.provider),
                         QString(),
                         std::nullopt,
                         std::nullopt,
                         status.truncated,
                         status.rateLimit};
    switch (status.kind) {
    case AccountStatus::Kind::success:
        report.status = QStringLiteral("success");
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
    }
    return accounts;
}

QString formatListText(const ListReport &report) {
    QString out;
    if (report.pullRequests.isEmpty()) {
        out += QStringLiteral("No pull requests awaiting review.\n");
    } else {
        for (const PullRequestGroup &group : report.groups) {
            const bool headed = report.grouped || group.teamRequests;
            if (headed)
                out +=
                    (group.name.isEmpty() ? QStringLiteral("(unknown repository)") : group.name) +
                    u'\n';
            for (const PullRequest &pr : group.pullRequests)
                out += (headed ? QStringLiteral("  ") : QString()) + pullRequestLine(pr) + u'\n';
        }
    }
    for (const AccountReport &account : report.accounts) {
        out += QStringLiteral("Account %1 (%2): %3")
                   .arg(account.name, account.provider, account.status);
        if (account.error)
            out += QStringLiteral(" - ") + *account.error;
        out += u'\n';
    }
    if (!report.snoozed.isEmpty())
        out +=
            QStringLiteral("Snoozed: %1 (quorril snoozed lists them)\n").arg(report.snoozed.size());
    if (report.lastError)
        out += QStringLiteral("Error: ") + *report.lastError + u'\n';
    return out;
}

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
