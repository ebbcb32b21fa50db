#include "views/menubar/PullRequestEntry.h"
#include "CaptureLogSink.h"
#include "views/menubar/PullRequestActions.h"

#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

PullRequest pr(const QString &title, const QString &url = "https://github.com/team/web/pull/42",
               bool draft = false, const QStringList &labels = {},
               const QString &created = "2025-01-05T20:04:00Z",
               const QString &updated = "2025-01-06T09:30:00Z") {
    return PullRequest(PullRequest::Fields{"id-1", 42, title, url, "open", draft, User{"octo"},
                                           created, updated, labels});
}

const QString k35 = QString(35, QLatin1Char('a'));

} // namespace

class PullRequestEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entryTitleCutsAfter35Characters_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("showRepo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("35 characters stay whole") << k35 << false << k35;
        QTest::newRow("36 characters are cut with an ellipsis")
            << k35 + "b" << false << k35 + QChar(0x2026);
        QTest::newRow("repository prefix with a middle dot")
            << "Fix login" << true << QStringLiteral("team/web \u00B7 Fix login");
        QTest::newRow("no prefix inside a group") << "Fix login" << false << "Fix login";
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QString families;
        for (int i = 0; i < 36; ++i)
            families += family;
        QTest::newRow("emoji sequences count as one character each")
            << families << false << families.left(35 * family.size()) + QChar(0x2026);
        const QString accented = QStringLiteral("e\u0301");
        QString accents;
        for (int i = 0; i < 35; ++i)
            accents += accented;
        QTest::newRow("35 combining sequences are not cut") << accents << false << accents;
        QTest::newRow("empty title") << "" << false << "";
    }
    void entryTitleCutsAfter35Characters() {
        QFETCH(QString, title);
        QFETCH(bool, showRepo);
        QFETCH(QString, expected);
        QCOMPARE(entryTitle(pr(title), showRepo), expected);
    }

    void repositoryNameIsNeverCut() {
        const PullRequest p = pr(
            k35 + "b", "https://example.org/a-very-long-organisation-name/and-repository/pull/1");
        QCOMPARE(entryTitle(p, true), QStringLiteral("a-very-long-organisation-name/and-repository"
                                                     " \u00B7 ") +
                                          k35 + QChar(0x2026));
    }

    void accessibilityLabelJoinsEvenAnEmptyRepository() {
        QCOMPARE(entryAccessibilityLabel(pr("Fix login")),
                 QStringLiteral("Fix login in team/web by octo"));
        QCOMPARE(entryAccessibilityLabel(pr("Fix login", "not an address")),
                 QStringLiteral("Fix login in  by octo"));
    }

    void detailLines_data() {
        QTest::addColumn<PullRequest>("pullRequest");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain: author, number, both dates in the local zone")
            << pr("t")
            << QStringList{"by octo", "team/web #42", "Created Jan 5, 2025 at 3:04 PM",
                           "Updated Jan 6, 2025 at 4:30 AM"};
        QTest::newRow("draft with labels in stored order")
            << pr("t", "https://github.com/team/web/pull/42", true, {"ui", "bug"})
            << QStringList{"by octo",
                           "team/web #42",
                           "Draft",
                           "ui, bug",
                           "Created Jan 5, 2025 at 3:04 PM",
                           "Updated Jan 6, 2025 at 4:30 AM"};
        QTest::newRow("dates that do not parse drop their lines")
            << pr("t", "https://github.com/team/web/pull/42", false, {}, "", "yesterday")
            << QStringList{"by octo", "team/web #42"};
        QTest::newRow("an offset is read as the same instant")
            << pr("t", "https://github.com/team/web/pull/42", false, {},
                  "2025-01-05T21:04:00+01:00", "not a date")
            << QStringList{"by octo", "team/web #42", "Created Jan 5, 2025 at 3:04 PM"};
        QTest::newRow("no repository name: the line starts with the blank")
            << pr("t", "", false, {}, "", "") << QStringList{"by octo", " #42"};
    }
    void detailLines() {
        QFETCH(PullRequest, pullRequest);
        QFETCH(QStringList, lines);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QTimeZone newYork("America/New_York");
        QVERIFY(newYork.isValid());
        QCOMPARE(entryDetailLines(pullRequest, us, newYork), lines);
    }

    void datesFollowTheLocale() {
        const QDateTime time(QDate(2025, 1, 5), QTime(15, 4), Qt::UTC);
        const QTimeZone utc = QTimeZone::utc();
        QCOMPARE(entryDateText(time, QLocale(QLocale::English, QLocale::UnitedStates), utc),
                 QStringLiteral("Jan 5, 2025 at 3:04 PM"));
        QCOMPARE(entryDateText(time, QLocale(QLocale::German, QLocale::Germany), utc),
                 QStringLiteral("5. Jan. 2025, 15:04"));
    }

    void onlyValidAddressesAreOpened_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web address") << "https://github.com/team/web/pull/42" << true;
        QTest::newRow("empty text") << "" << false;
        QTest::newRow("text with blanks") << "https://exa mple.org/pull/1" << false;
        QTest::newRow("bad percent escape") << "https://example.org/%zz" << false;
        QTest::newRow("a local file from the server")
            << "file:///home/octo/.ssh/id_ed25519" << false;
        QTest::newRow("a share with credentials in it")
            << "smb://octo:s3cret@files.example.org/share/setup.exe" << false;
        QTest::newRow("a custom scheme handler") << "vscode://vscode.git/clone?url=x" << false;
    }
    void onlyValidAddressesAreOpened() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        ScopedLogCapture log;
        QList<QUrl> calls;
        openPullRequest(pr("t", address), [&calls](const QUrl &url) { calls << url; });
        QCOMPARE(calls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(calls.first().toString(), address);
        const QStringList refusals = log->texts("app", LogLevel::Debug);
        QCOMPARE(refusals.size(), opened ? 0 : 1);
        for (const QString &line : refusals) {
            QVERIFY2(!line.contains(u"s3cret") && !line.contains(u"octo"), qPrintable(line));
        }
    }

    void defaultsUseTheSystemZone() {
        // The test runs with TZ=America/New_York.
        const QStringList lines =
            entryDetailLines(pr("t"), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(lines.contains(QStringLiteral("Created Jan 5, 2025 at 3:04 PM")));
    }

    void notUpdatedSince_data() {
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QTimeZone newYork("America/New_York");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const auto at = [&newYork](int day, int hour, int minute) {
            return QDateTime(QDate(2025, 1, day), QTime(hour, minute), newYork);
        };
        QTest::newRow("earlier today: the time alone")
            << at(6, 14, 5) << at(6, 16, 0) << us << "Not updated since 2:05 PM";
        QTest::newRow("a fetch before midnight: yesterday")
            << at(5, 23, 50) << at(6, 0, 10) << us << "Not updated since yesterday at 11:50 PM";
        QTest::newRow("two days ago: the whole date")
            << at(4, 15, 4) << at(6, 9, 0) << us << "Not updated since Jan 4, 2025 at 3:04 PM";
        QTest::newRow("the day is the local one, not the universal one")
            << QDateTime(QDate(2025, 1, 6), QTime(3, 0), Qt::UTC)
            << QDateTime(QDate(2025, 1, 6), QTime(15, 0), Qt::UTC) << us
            << "Not updated since yesterday at 10:00 PM";
        QTest::newRow("a time ahead of the clock shows the whole date")
            << at(7, 8, 0) << at(6, 9, 0) << us << "Not updated since Jan 7, 2025 at 8:00 AM";
        QTest::newRow("the time in the locale's form")
            << at(6, 14, 5) << at(6, 16, 0) << german << "Not updated since 14:05";
    }
    void notUpdatedSince() {
        QFETCH(QDateTime, since);
        QFETCH(QDateTime, now);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(notUpdatedSinceText(since, now, locale, QTimeZone("America/New_York")), text);
    }

    void onlyKeptEntriesSayTheyAreNotUpdated() {
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList fresh = entryDetailLines(pr("t"), QDateTime(), now);
        QCOMPARE(fresh, entryDetailLines(pr("t")));
        const QStringList kept = entryDetailLines(pr("t"), now, now);
        QCOMPARE(kept.mid(0, fresh.size()), fresh);
        QCOMPARE(kept.mid(fresh.size()), QStringList{notUpdatedSinceText(now, now)});
    }
};

QTEST_GUILESS_MAIN(PullRequestEntryTest)
#include "PullRequestEntryTest.moc"
