/*
 * Builds deterministic test input for the benchmarks: three JSON pages shaped like each provider's
 * pull request responses, and a list of ready PullRequest values. All four builders draw on the
 * same helpers, so entry i gets the same title, repository, draft flag and times in every shape.
 * No randomness is used, and equal arguments give equal output. The JSON builders return compact
 * bytes, ready to hand to a parser.
 */
#include "SamplePages.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril::bench {

namespace {
// Entry i lies (i × 7919 mod 100003) minutes after the start, so within 0 to 100002 minutes. For
// example, i = 1 gives 7919 minutes but i = 13 gives 102947 − 100003 = 2944, so order by index is
// not order by time and sorting has real work to do.
QString timeText(int i) {
    // A fixed start and a spread that is not already in order.
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    return start.addSecs(qint64(i * 7919 % 100003) * 60).toString(Qt::ISODate);
}

// Owner and repository cycle independently: i = 23 with 20 repositories gives "org2/repo3". Since
// the pair repeats only every lcm(7, repositories) entries, 20 repositories yield 140 distinct
// names. A repositories of zero would divide by zero.
QString repository(int i, int repositories) {
    return QStringLiteral("org%1/repo%2").arg(i % 7).arg(i % repositories);
}

// Names run "label-0" to "label-(count−1)"; a count of zero or less gives an empty list.
QStringList labelNames(int count) {
    QStringList names;
    for (int l = 0; l < count; ++l)
        names << QStringLiteral("label-%1").arg(l);
    return names;
}
} // namespace

// The label list is rebuilt for every entry, so its cost grows with count × labels. Every fifth
// entry is a draft, and every third carries a review requesting changes; the others carry null.
QByteArray gitHubPage(int count, int labels) {
    QJsonArray nodes;
    for (int i = 0; i < count; ++i) {
        QJsonArray labelNodes;
        for (const QString &name : labelNames(labels))
            labelNodes.append(QJsonObject{{"name", name}});
        nodes.append(QJsonObject{
            {"id", QStringLiteral("PR_kwDO%1").arg(i)},
            {"number", i + 1},
            {"title", QStringLiteral("Change number %1").arg(i)},
            {"url",
             QStringLiteral("https://github.com/%1/pull/%2").arg(repository(i, 20)).arg(i + 1)},
            {"state", "OPEN"},
            {"isDraft", i % 5 == 0},
            {"createdAt", timeText(i)},
            {"updatedAt", timeText(i + 1)},
            {"author", QJsonObject{{"__typename", "User"},
                                   {"login", "octocat"},
                                   {"avatarUrl", "https://example.com/a.png"}}},
            {"labels", QJsonObject{{"nodes", labelNodes}}},
            // What a reviewer asks first: two requests, an earlier review, checks, a time.
            {"reviewRequests",
             QJsonObject{
                 {"nodes",
                  QJsonArray{QJsonObject{{"requestedReviewer", QJsonObject{{"__typename", "User"},
                                                                           {"login", "someone"}}}},
                             QJsonObject{{"requestedReviewer", QJsonObject{{"__typename", "Team"},
                                                                           {"name", "Core"}}}}}}}},
            {"viewerLatestReview", i % 3 == 0
                                       ? QJsonValue(QJsonObject{{"state", "CHANGES_REQUESTED"},
                                                                {"submittedAt", timeText(i)}})
                                       : QJsonValue(QJsonValue::Null)},
            {"commits",
             QJsonObject{
                 {"nodes", QJsonArray{QJsonObject{
                               {"commit", QJsonObject{{"statusCheckRollup",
                                                       QJsonObject{{"state", "SUCCESS"}}}}}}}}}},
            {"timelineItems",
             QJsonObject{{"nodes", QJsonArray{QJsonObject{{"createdAt", timeText(i)}}}}}},
        });
    }
    // The page reports three times as many results as it holds and claims a next page, so a parser
    // sees a page in the middle of a longer search.
    const QJsonObject search{
        {"issueCount", count * 3},
        {"pageInfo", QJsonObject{{"hasNextPage", true}, {"endCursor", "Y3Vyc29yOjEwMA=="}}},
        {"nodes", nodes},
    };
    const QJsonObject root{
        {"data", QJsonObject{{"viewer", QJsonObject{{"login", "me"}}}, {"search", search}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// A flat array, with labels as plain strings rather than objects, and project_id cycling through
// 3000 to 3019.
QByteArray gitLabPage(int count, int labels) {
    QJsonArray elements;
    for (int i = 0; i < count; ++i) {
        elements.append(QJsonObject{
            {"id", 80000 + i},
            {"iid", i + 1},
            {"project_id", 3000 + i % 20},
            {"title", QStringLiteral("Change number %1").arg(i)},
            {"web_url", QStringLiteral("https://gitlab.com/%1/-/merge_requests/%2")
                            .arg(repository(i, 20))
                            .arg(i + 1)},
            {"state", "opened"},
            {"created_at", timeText(i)},
            {"updated_at", timeText(i + 1)},
            {"draft", i % 5 == 0},
            {"work_in_progress", i % 5 == 0},
            {"author", QJsonObject{{"id", 12}, {"username", "jdoe"}, {"name", "Jane Doe"}}},
            {"labels", QJsonArray::fromStringList(labelNames(labels))},
        });
    }
    return QJsonDocument(elements).toJson(QJsonDocument::Compact);
}

// Every label object carries the same id and colour; only the name differs.
QByteArray giteaPage(int count, int labels) {
    QJsonArray elements;
    for (int i = 0; i < count; ++i) {
        QJsonArray labelObjects;
        for (const QString &name : labelNames(labels))
            labelObjects.append(QJsonObject{{"id", 1}, {"name", name}, {"color", "ee0701"}});
        elements.append(QJsonObject{
            {"id", 5000 + i},
            {"number", i + 1},
            {"title", QStringLiteral("Change number %1").arg(i)},
            {"html_url", QStringLiteral("https://gitea.example.org/%1/pulls/%2")
                             .arg(repository(i, 20))
                             .arg(i + 1)},
            {"state", "open"},
            {"created_at", timeText(i)},
            {"updated_at", timeText(i + 1)},
            {"draft", i % 5 == 0},
            {"user", QJsonObject{{"id", 3}, {"login", "alice"}}},
            {"labels", labelObjects},
        });
    }
    return QJsonDocument(elements).toJson(QJsonDocument::Compact);
}

// Each value gets three labels and the GitHub-style url, with repositories passed through to
// repository(), so it must not be zero. The reserve avoids regrowth for large counts such as
// 10,000.
QList<PullRequest> samplePullRequests(int count, int repositories) {
    QList<PullRequest> pullRequests;
    pullRequests.reserve(count);
    for (int i = 0; i < count; ++i) {
        pullRequests.append(PullRequest({
            QStringLiteral("PR_%1").arg(i),
            i + 1,
            QStringLiteral("Change number %1").arg(i),
            QStringLiteral("https://github.com/%1/pull/%2")
                .arg(repository(i, repositories))
                .arg(i + 1),
            QStringLiteral("open"),
            i % 5 == 0,
            User{QStringLiteral("octocat")},
            timeText(i),
            timeText(i + 1),
            labelNames(3),
        }));
    }
    return pullRequests;
}

} // namespace quorril::bench
