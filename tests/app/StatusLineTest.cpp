/*
 * Checks how a StatusSnapshot becomes a line of output: waybarStatus, plainStatus and jsonStatus
 * format it, and withFaceProperties merges changed properties into it. Snapshots are built
 * directly, with pull requests and accounts given as JSON text. Waybar output is parsed back as
 * JSON, and its text and tooltip must also parse as Pango markup and read back as the raw titles.
 * The translation check switches installTranslations to German and back to none around each step,
 * so the other tests see English.
 */
#include "app/StatusLine.h"
#include "platform/Translations.h"
#include "views/menubar/TrayLabel.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <pango/pango.h>

using namespace quorril;

namespace {

// Builds JSON text of count records, each with id i and title "PR i"; titles(2) gives
// [{"id":"1","title":"PR 1"},{"id":"2","title":"PR 2"}].
QString titles(int count) {
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << QStringLiteral(R"({"id":"%1","title":"PR %1"})").arg(i);
    return u'[' + records.join(u',') + u']';
}

// A snapshot of a running tray, with the arguments in StatusSnapshot's field order after running.
// Accounts default to an empty JSON array.
StatusSnapshot running(uint count, bool refreshing, const QString &summary, const QString &error,
                       const QString &pullRequests, const QString &accounts = u"[]"_qs) {
    return StatusSnapshot{true, count, refreshing, summary, error, pullRequests, accounts};
}

/// The text that Pango draws for the markup, or none when it is not valid markup.
std::optional<QString> pangoText(const QString &markup) {
    // Pango is given no accelerator marker (0), so an underscore stays text. On a parse error
    // Pango hands over a GError, which is freed. On success the text is copied into a QString
    // before g_free.
    char *text = nullptr;
    GError *error = nullptr;
    const QByteArray bytes = markup.toUtf8();
    if (!pango_parse_markup(bytes.constData(), int(bytes.size()), 0, nullptr, &text, nullptr,
                            &error)) {
        g_error_free(error);
        return std::nullopt;
    }
    const QString parsed = QString::fromUtf8(text);
    g_free(text);
    return parsed;
}

// Going through QJsonDocument escapes any title, quotes and control characters included, into
// valid JSON; titles() only ever inserts plain "PR i".
QString pullRequestWithTitle(const QString &title) {
    const QJsonObject record{{QStringLiteral("id"), QStringLiteral("1")},
                             {QStringLiteral("title"), title}};
    return QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact));
}

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows set the precedence the class and alt take. A tray that is not running, or the
    // no-accounts summary, gives none. Refreshing beats an error, and an error beats ok. The text
    // is the count, left empty for zero. The tooltip has the summary, then the error, then at most
    // ten titles, one per line.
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
        // The count is zero and one demo title is present, yet the no-accounts summary alone makes
        // the line none; the title still appears in the tooltip.
        QTest::newRow("no accounts is none even with demo entries")
            << running(0, false, "No accounts configured", "", titles(1))
            << QByteArray(
                   R"({"alt":"none","class":"none","text":"","tooltip":"No accounts configured\nPR 1"})"
                   "\n");
        // Twelve titles are supplied, but the tooltip ends at PR 10.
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

    // The none class must also recognise the German no-accounts text. The translated summary is
    // looked up with German installed and must differ from the English source. The line is then
    // formatted with German installed again, and installTranslations({}) restores English after
    // each step.
    void aTrayWithoutAccountsIsNoneInTheUsersLanguage() {
        QCOMPARE(installTranslations({QStringLiteral("de")}), QStringLiteral("de"));
        const QString summary = QCoreApplication::translate("TrayLabel", kNoAccountsLabel);
        installTranslations({});
        QVERIFY2(summary != QLatin1String(kNoAccountsLabel), qPrintable(summary));
        QCOMPARE(installTranslations({QStringLiteral("de")}), QStringLiteral("de"));
        const QJsonObject line =
            QJsonDocument::fromJson(waybarStatus(running(0, false, summary, "", "[]"))).object();
        installTranslations({});
        QCOMPARE(line.value(QStringLiteral("class")).toString(), QStringLiteral("none"));
    }

    void anyTitleStaysTextOnItsOwnLine_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an ampersand") << QStringLiteral("Fix A & B") << QStringLiteral("Fix A & B");
        QTest::newRow("tags are not drawn as markup")
            << QStringLiteral("Use <b>bold</b> & <span foreground='red'>red</span>")
            << QStringLiteral("Use <b>bold</b> & <span foreground='red'>red</span>");
        QTest::newRow("a lone angle bracket")
            << QStringLiteral("a < b > c") << QStringLiteral("a < b > c");
        QTest::newRow("entities stay as typed")
            << QStringLiteral("&amp; &lt; &#39; &quot; &bogus;")
            << QStringLiteral("&amp; &lt; &#39; &quot; &bogus;");
        QTest::newRow("quotes") << QStringLiteral(R"(Say "hi" 'there')")
                                << QStringLiteral(R"(Say "hi" 'there')");
        QTest::newRow("line breaks of every kind become spaces")
            << QStringLiteral("one\ntwo\r\nthree\u2028four\u2029five\u0085six\tseven")
            << QStringLiteral("one two  three four five six seven");
        QTest::newRow("right-to-left marks pass through")
            << QStringLiteral("\u200F\u05E2\u05D1\u05E8\u05D9\u05EA\u202E & more")
            << QStringLiteral("\u200F\u05E2\u05D1\u05E8\u05D9\u05EA\u202E & more");
        // A 10 000-character title with "&<\n" written over positions 5000 to 5002. The expected
        // text only turns that newline into a space.
        const QString huge = QString(10'000, u'x').replace(5'000, 3, QStringLiteral("&<\n"));
        QTest::newRow("ten thousand characters") << huge << QString(huge).replace(u'\n', u' ');
    }
    // The title is used both as the error text and as the one pull request's title, so both paths
    // are checked. The waybar form must stay on one line, with its text and tooltip reading back
    // unchanged through Pango. The plain form carries the summary and the error but no titles. The
    // JSON form keeps the raw title in both places.
    void anyTitleStaysTextOnItsOwnLine() {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        const StatusSnapshot snapshot = running(1, false, "1 pull requests awaiting review", title,
                                                pullRequestWithTitle(title));

        const QByteArray waybar = waybarStatus(snapshot);
        QCOMPARE(waybar.count('\n'), 1);
        QVERIFY(waybar.endsWith('\n'));
        const QJsonObject object = QJsonDocument::fromJson(waybar).object();
        QCOMPARE(pangoText(object["text"].toString()), std::optional(QStringLiteral("1")));
        // The summary, the error, then the title: one tooltip line each, read back as written.
        QCOMPARE(pangoText(object["tooltip"].toString()),
                 std::optional(u"1 pull requests awaiting review\n"_qs + shown + u'\n' + shown));

        const QString plain = plainStatus(snapshot);
        QCOMPARE(plain, u"1 pull requests awaiting review\n"_qs + shown + u'\n');

        // JSON is for programs: it keeps the text exactly.
        const QJsonObject json = QJsonDocument::fromJson(jsonStatus(snapshot)).object();
        QCOMPARE(json["error"].toString(), title);
        QCOMPARE(json["pullRequests"][0]["title"].toString(), title);
    }

    // The expected JSON has its keys in alphabetical order at every level, nested account objects
    // included, and ends with a newline. A default StatusSnapshot is the not-running state: it
    // gives the not-running line in plain form and a null error with empty arrays in JSON.
    void plainAndJsonForms() {
        const StatusSnapshot failed =
            running(1, false, "1 pull requests awaiting review", "Access denied.", titles(1),
                    R"([{"name":"Work","truncated":true,"rateLimit":null}])");
        QCOMPARE(plainStatus(failed),
                 QStringLiteral("1 pull requests awaiting review\nAccess denied.\n"));
        QCOMPARE(
            jsonStatus(failed),
            QByteArray(
                R"({"accounts":[{"name":"Work","rateLimit":null,"truncated":true}],"count":1,"error":"Access denied.","pullRequests":[{"id":"1","title":"PR 1"}],"refreshing":false,"summary":"1 pull requests awaiting review"})"
                "\n"));
        QCOMPARE(plainStatus(StatusSnapshot{}), QStringLiteral("Quorril is not running\n"));
        QCOMPARE(
            jsonStatus(StatusSnapshot{}),
            QByteArray(
                R"({"accounts":[],"count":0,"error":null,"pullRequests":[],"refreshing":false,"summary":"Quorril is not running"})"
                "\n"));
    }

    // Starting from an empty snapshot, the first set of properties marks it running. The second
    // call carries only Refreshing and must leave every other field as the first call set it.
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
