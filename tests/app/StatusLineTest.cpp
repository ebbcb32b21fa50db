#include "app/StatusLine.h"

#include <QTest>

using namespace quorril;

namespace {

QString titles(int count) {
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << QStringLiteral(R"({"id":"%1","title":"PR %1"})").arg(i);
    return u'[' + records.join(u',') + u']';
}

StatusSnapshot running(uint count, bool refreshing, const QString &summary, const QString &error,
                       const QString &pullRequests) {
    return StatusSnapshot{true, count, refreshing, summary, error, pullRequests};
}

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waybarLine_data() {
        QTest::addColumn<StatusSnapshot>("snapshot");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("not running is the none line")
            << StatusSnapshot{}
            << QByteArray(
                   R"({"alt":"none","class":"none","text":"","tooltip":"Quorril is not running"})"
                   "\n");
        QTest::newRow("a count with its titles")
            << running(2, false, "2 pull requests awaiting review", "", titles(2))
            << QByteArray(
                   R"({"alt":"ok","class":"ok","text":"2","tooltip":"2 pull requests awaiting review\nPR 1\nPR 2"})"
                   "\n");
        QTest::newRow("nothing to review shows no text, not a zero")
            << running(0, false, "0 pull requests awaiting review", "", "[]")
            << QByteArray(
                   R"({"alt":"ok","class":"ok","text":"","tooltip":"0 pull requests awaiting review"})"
                   "\n");
        QTest::newRow("refreshing outranks an error and keeps the count")
            << running(3, true, "3 pull requests awaiting review", "Request timed out.", "[]")
            << QByteArray(
                   R"({"alt":"refreshing","class":"refreshing","text":"3","tooltip":"3 pull requests awaiting review\nRequest timed out."})"
                   "\n");
        QTest::newRow("an error comes after the summary")
            << running(0, false, "0 pull requests awaiting review", "Access denied.", "[]")
            << QByteArray(
                   R"({"alt":"error","class":"error","text":"","tooltip":"0 pull requests awaiting review\nAccess denied."})"
                   "\n");
        QTest::newRow("no accounts is none even with demo entries")
            << running(0, false, "No accounts configured", "", titles(1))
            << QByteArray(
                   R"({"alt":"none","class":"none","text":"","tooltip":"No accounts configured\nPR 1"})"
                   "\n");
        QTest::newRow("the tooltip stops after ten titles")
            << running(12, false, "12 pull requests awaiting review", "", titles(12))
            << QByteArray(
                   R"({"alt":"ok","class":"ok","text":"12","tooltip":"12 pull requests awaiting review\nPR 1\nPR 2\nPR 3\nPR 4\nPR 5\nPR 6\nPR 7\nPR 8\nPR 9\nPR 10"})"
                   "\n");
    }
    void waybarLine() {
        QFETCH(StatusSnapshot, snapshot);
        QFETCH(QByteArray, line);
        QCOMPARE(waybarStatus(snapshot), line);
    }

    void plainAndJsonForms() {
        const StatusSnapshot failed =
            running(1, false, "1 pull requests awaiting review", "Access denied.", titles(1));
        QCOMPARE(plainStatus(failed),
                 QStringLiteral("1 pull requests awaiting review\nAccess denied.\n"));
        QCOMPARE(
            jsonStatus(failed),
            QByteArray(
                R"({"count":1,"error":"Access denied.","pullRequests":[{"id":"1","title":"PR 1"}],"refreshing":false,"summary":"1 pull requests awaiting review"})"
                "\n"));
        QCOMPARE(plainStatus(StatusSnapshot{}), QStringLiteral("Quorril is not running\n"));
        QCOMPARE(
            jsonStatus(StatusSnapshot{}),
            QByteArray(
                R"({"count":0,"error":null,"pullRequests":[],"refreshing":false,"summary":"Quorril is not running"})"
                "\n"));
    }

    void changedPropertiesMergeIntoTheSnapshot() {
        StatusSnapshot s = withFaceProperties({}, {{"Count", 2u},
                                                   {"Refreshing", false},
                                                   {"Summary", "2 pull requests awaiting review"},
                                                   {"ErrorText", ""},
                                                   {"PullRequests", titles(2)}});
        QVERIFY(s.running);
        s = withFaceProperties(s, {{"Refreshing", true}});
        QCOMPARE(s, running(2, true, "2 pull requests awaiting review", "", titles(2)));
    }
};

QTEST_GUILESS_MAIN(StatusLineTest)
#include "StatusLineTest.moc"
