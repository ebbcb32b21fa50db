#include "app/ListReport.h"

#include <QJsonObject>
#include <QTest>

using namespace quorril;

class ListReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accountRecordsCarryTruncationAndBudget_data() {
        QTest::addColumn<AccountStatus>("status");
        QTest::addColumn<QJsonObject>("expected");
        const QDateTime fetched(QDate(2026, 3, 4), QTime(13, 0), Qt::UTC);
        const QDateTime reset(QDate(2026, 3, 4), QTime(14, 5), Qt::UTC);
        const QJsonObject base{{"id", "00000000-0000-0000-0000-000000000001"},
                               {"name", "Work"},
                               {"provider", "GitHub"},
                               {"status", "success"},
                               {"error", QJsonValue::Null},
                               {"lastFetch", "2026-03-04T13:00:00Z"}};

        AccountStatus cut{
            AccountStatus::Kind::success, fetched, {}, true, RateBudget{4812, 5000, reset}};
        QJsonObject cutJson = base;
        cutJson["truncated"] = true;
        cutJson["rateLimit"] =
            QJsonObject{{"remaining", 4812}, {"limit", 5000}, {"resetAt", "2026-03-04T14:05:00Z"}};
        QTest::newRow("a cut-off account with a budget") << cut << cutJson;

        AccountStatus noReset{
            AccountStatus::Kind::success, fetched, {}, false, RateBudget{7, 10, {}}};
        QJsonObject noResetJson = base;
        noResetJson["truncated"] = false;
        noResetJson["rateLimit"] =
            QJsonObject{{"remaining", 7}, {"limit", 10}, {"resetAt", QJsonValue::Null}};
        QTest::newRow("a budget without a reset time") << noReset << noResetJson;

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
        QCOMPARE(accountsJson({accountReport(account, status)}).first().toObject(), expected);
    }
};

QTEST_GUILESS_MAIN(ListReportTest)
#include "ListReportTest.moc"
