/*
 * Checks the report builders. accountReport and accountsJson turn an account and its fetch status
 * into a JSON record with a truncation flag and a rate budget. pullRequestsJson adds
 * reviewer-facing details to each pull request record. groupPullRequests, formatListText and
 * formatListJson render groups, with team requests kept apart under their own heading. Each test
 * builds its inputs from fixed values and compares the output exactly.
 */
#include "app/ListReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace quorril;

namespace {
// Every optional reviewer detail is left unset. Rows copy this and set only what they test.
PullRequest::Fields baseFields() {
    return PullRequest::Fields{"PR_1",
                               12,
                               "Fix it",
                               "https://github.com/acme/widgets/pull/12",
                               "open",
                               false,
                               User{"octo"},
                               "2026-03-01T10:00:00Z",
                               "2026-03-02T10:00:00Z",
                               {}};
}
} // namespace

class ListReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accountRecordsCarryTruncationAndBudget_data() {
        QTest::addColumn<AccountStatus>("status");
        QTest::addColumn<QJsonObject>("expected");
        // Both times are in UTC, so their ISO strings end in Z, as the expected lastFetch and
        // resetAt do.
        const QDateTime fetched(QDate(2026, 3, 4), QTime(13, 0), Qt::UTC);
        const QDateTime reset(QDate(2026, 3, 4), QTime(14, 5), Qt::UTC);
        // A successful status publishes error as an explicit null, not as a missing key.
        const QJsonObject base{{"id", "00000000-0000-0000-0000-000000000001"},
                               {"name", "Work"},
                               {"provider", "GitHub"},
                               {"status", "success"},
                               {"error", QJsonValue::Null},
                               {"lastFetch", "2026-03-04T13:00:00Z"}};

        // The fourth field true gives truncated true. The budget becomes an object with remaining
        // 4812, limit 5000 and resetAt set.
        AccountStatus cut{
            AccountStatus::Kind::success, fetched, {}, true, RateBudget{4812, 5000, reset}};
        QJsonObject cutJson = base;
        cutJson["truncated"] = true;
        cutJson["rateLimit"] =
            QJsonObject{{"remaining", 4812}, {"limit", 5000}, {"resetAt", "2026-03-04T14:05:00Z"}};
        QTest::newRow("a cut-off account with a budget") << cut << cutJson;

        // A default QDateTime as the reset time gives a resetAt of null inside an otherwise
        // complete budget object.
        AccountStatus noReset{
            AccountStatus::Kind::success, fetched, {}, false, RateBudget{7, 10, {}}};
        QJsonObject noResetJson = base;
        noResetJson["truncated"] = false;
        noResetJson["rateLimit"] =
            QJsonObject{{"remaining", 7}, {"limit", 10}, {"resetAt", QJsonValue::Null}};
        QTest::newRow("a budget without a reset time") << noReset << noResetJson;

        // With no budget at all, rateLimit itself is null rather than an object of nulls.
        AccountStatus unknown{AccountStatus::Kind::success, fetched, {}, false, std::nullopt};
        QJsonObject unknownJson = base;
        unknownJson["truncated"] = false;
        unknownJson["rateLimit"] = QJsonValue::Null;
        QTest::newRow("a server that announces no budget") << unknown << unknownJson;
    }
    void accountRecordsCarryTruncationAndBudget() {
        QFETCH(AccountStatus, status);
        QFETCH(QJsonObject, expected);
        const ProviderAccount account{QUuid(QStringLiteral("00000000-0000-0000-0000-000000000001")),
                                      GitProvider::github, QStringLiteral("Work"),
                                      QStringLiteral("https://api.github.com"), true};
        // The whole record is compared, so any extra or missing key fails, not only the fields
        // under test.
        QCOMPARE(accountsJson({accountReport(account, status)}).first().toObject(), expected);
    }

    void pullRequestRecordsTellWhatAReviewerAsksFirst_data() {
        QTest::addColumn<PullRequest>("pullRequest");
        QTest::addColumn<QJsonObject>("details");
        // Unset details come out as nulls, but requestedTeams is an empty array. waitingSince
        // falls back to the createdAt of baseFields.
        QTest::newRow("nothing known: nulls, no teams, waiting since it was opened")
            << PullRequest(baseFields())
            << QJsonObject{{"requestedDirectly", QJsonValue::Null},
                           {"requestedTeams", QJsonArray()},
                           {"yourLastReview", QJsonValue::Null},
                           {"checks", QJsonValue::Null},
                           {"waitingSince", "2026-03-01T10:00:00Z"}};
        PullRequest::Fields all = baseFields();
        all.requestedDirectly = false;
        all.requestedTeams = {"Core", "Web"};
        // The review state is written as "CHANGES_REQUESTED" with its time under "at". ChecksState
        // values are written in lower case.
        all.yourLastReview = LastReview{ReviewState::changesRequested, "2026-03-03T08:00:00Z"};
        all.checks = ChecksState::failure;
        // An explicit waitingSince replaces the createdAt fallback.
        all.waitingSince = "2026-03-04T09:00:00Z";
        QTest::newRow("everything known")
            << PullRequest(all)
            << QJsonObject{{"requestedDirectly", false},
                           {"requestedTeams", QJsonArray{"Core", "Web"}},
                           {"yourLastReview", QJsonObject{{"state", "CHANGES_REQUESTED"},
                                                          {"at", "2026-03-03T08:00:00Z"}}},
                           {"checks", "failure"},
                           {"waitingSince", "2026-03-04T09:00:00Z"}};
        PullRequest::Fields mine = baseFields();
        mine.requestedDirectly = true;
        mine.checks = ChecksState::pending;
        QTest::newRow("asked myself, checks running")
            << PullRequest(mine)
            << QJsonObject{{"requestedDirectly", true},
                           {"requestedTeams", QJsonArray()},
                           {"yourLastReview", QJsonValue::Null},
                           {"checks", "pending"},
                           {"waitingSince", "2026-03-01T10:00:00Z"}};
    }
    void pullRequestRecordsTellWhatAReviewerAsksFirst() {
        QFETCH(PullRequest, pullRequest);
        QFETCH(QJsonObject, details);
        const QJsonObject record = pullRequestsJson({pullRequest}).first().toObject();
        for (auto it = details.constBegin(); it != details.constEnd(); ++it)
            QCOMPARE(record.value(it.key()), it.value());
        // The keys of earlier versions are still there, as they were.
        QCOMPARE(record.value("author"), QJsonValue("octo"));
        QCOMPARE(record.value("repository"), QJsonValue("acme/widgets"));
        // The 11 older keys plus the 5 detail keys make 16, the same count the face test lists. A
        // new key must be added to both counts.
        QCOMPARE(record.size(), 11 + details.size());
    }

    // mine leaves requestedDirectly unset, and team sets it to false. Only the explicit false is
    // sorted into the team group.
    void teamRequestsKeptApartAreAHeadedGroup() {
        PullRequest::Fields teamFields = baseFields();
        teamFields.id = "PR_2";
        teamFields.requestedDirectly = false;
        const PullRequest mine(baseFields());
        const PullRequest team(teamFields);
        ListReport report;
        report.pullRequests = {mine, team};
        report.groups = groupPullRequests(report.pullRequests, false, TeamRequests::apart);
        // Both pull requests share the number and title, so the text lines differ only by the
        // indent under the "Team requests" heading. The JSON ids tell them apart.
        QCOMPARE(formatListText(report), QStringLiteral("acme/widgets#12  Fix it  by octo\n"
                                                        "Team requests\n"
                                                        "  acme/widgets#12  Fix it  by octo\n"));
        const QJsonObject root = QJsonDocument::fromJson(formatListJson(report)).object();
        const QJsonArray groups = root.value("groups").toArray();
        QCOMPARE(groups.size(), 2);
        // The ungrouped first group carries no teamRequests key at all, not a false value.
        QVERIFY(!groups[0].toObject().contains("teamRequests"));
        QCOMPARE(groups[1].toObject(), (QJsonObject{{"name", "Team requests"},
                                                    {"ids", QJsonArray{"PR_2"}},
                                                    {"teamRequests", true}}));
    }
};

QTEST_GUILESS_MAIN(ListReportTest)
#include "ListReportTest.moc"
