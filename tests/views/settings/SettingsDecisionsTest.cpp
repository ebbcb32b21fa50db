/*
 * These are table-driven checks of the text and choice functions behind the settings window. They
 * cover refresh interval choices and which one is selected, account status lines, relative times,
 * whether a row shows its base address, the delete confirmation title, the version text, and which
 * support pages are accepted. Each `_data` slot defines named rows that QtTest feeds one at a time
 * to the slot of the same name. No widget is created, so QTEST_GUILESS_MAIN is enough. A fixed
 * "now" and an explicit US English locale keep the expected texts independent of the machine's
 * clock and locale.
 */
#include "views/settings/AboutText.h"
#include "views/settings/AccountRowText.h"
#include "views/settings/RefreshIntervalChoices.h"

#include <QTest>

using namespace quorril;

namespace {

// The fixed reference time in UTC; every relative text is computed against it rather than the
// current time.
const QDateTime kNow(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

// Labels in the order of the choices.
QStringList labels(const QList<RefreshIntervalChoice> &choices) {
    QStringList out;
    for (const RefreshIntervalChoice &choice : choices)
        out << choice.label;
    return out;
}

} // namespace

class SettingsDecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The four standard choices stand alone when the stored value equals one of them exactly. Any
    // other value is inserted as a "Custom" choice at its sorted place and selected. For example,
    // 450 s becomes "Custom (7.5 minutes)" at index 1. 300.5 s also counts as custom, placed after
    // "5 minutes" and labelled 5 minutes.
    void refreshIntervalChoices_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("selected");
        const QStringList standard{"5 minutes", "10 minutes", "15 minutes", "30 minutes"};
        QTest::newRow("the default 600 selects 10 minutes") << 600.0 << standard << 1;
        QTest::newRow("1800 selects 30 minutes") << 1800.0 << standard << 3;
        QTest::newRow("a stored 120 adds a custom choice first")
            << 120.0
            << QStringList{"Custom (2 minutes)", "5 minutes", "10 minutes", "15 minutes",
                           "30 minutes"}
            << 0;
        QTest::newRow("450 seconds shows a half minute between 5 and 10")
            << 450.0
            << QStringList{"5 minutes", "Custom (7.5 minutes)", "10 minutes", "15 minutes",
                           "30 minutes"}
            << 1;
        QTest::newRow("an hour goes last") << 3600.0
                                           << QStringList{"5 minutes", "10 minutes", "15 minutes",
                                                          "30 minutes", "Custom (60 minutes)"}
                                           << 4;
        QTest::newRow("one minute is singular")
            << 60.0
            << QStringList{"Custom (1 minute)", "5 minutes", "10 minutes", "15 minutes",
                           "30 minutes"}
            << 0;
        QTest::newRow("a value near a standard one is still custom")
            << 300.5
            << QStringList{"5 minutes", "Custom (5 minutes)", "10 minutes", "15 minutes",
                           "30 minutes"}
            << 1;
    }
    void refreshIntervalChoices() {
        QFETCH(double, stored);
        QFETCH(QStringList, labels);
        QFETCH(int, selected);
        // The stored value must come back both as the selected index and as that choice's exact
        // seconds.
        const QList<RefreshIntervalChoice> choices = quorril::refreshIntervalChoices(stored);
        // `::labels` picks the helper function, since the local QStringList named `labels` hides
        // it.
        QCOMPARE(::labels(choices), labels);
        QCOMPARE(refreshIntervalIndex(choices, stored), selected);
        QCOMPARE(choices[selected].seconds, stored);
    }

    // A success shows "Last:" with the relative time. A known request budget is appended after a
    // middle dot, with locale grouping: 4812 of 5000 reads "4,812 of 5,000". An error shows its
    // message, loading shows "Fetching...", and unknown shows nothing. A disabled account shows
    // nothing even with an error.
    void statusLine_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDateTime>("lastFetch");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("lineKind");
        QTest::addColumn<QString>("text");
        // -1 marks a row with no request budget.
        QTest::addColumn<qint64>("requestsLeft");
        using K = AccountStatus::Kind;
        using L = AccountStatusLine::Kind;
        QTest::newRow("success five minutes ago")
            << true << int(K::success) << kNow.addSecs(-300) << QString() << int(L::lastFetch)
            << "Last: 5 minutes ago" << qint64(-1);
        QTest::newRow("after a fetch, the request budget its server announced")
            << true << int(K::success) << kNow.addSecs(-300) << QString() << int(L::lastFetch)
            << QString::fromUtf8("Last: 5 minutes ago \u00B7 API requests left: 4,812 of 5,000")
            << qint64(4812);
        QTest::newRow("error shows its message")
            << true << int(K::error) << QDateTime() << "Bad credentials" << int(L::error)
            << "Bad credentials" << qint64(-1);
        QTest::newRow("loading") << true << int(K::loading) << QDateTime() << QString()
                                 << int(L::fetching) << "Fetching..." << qint64(-1);
        QTest::newRow("unknown shows nothing")
            << true << int(K::unknown) << QDateTime() << QString() << int(L::none) << QString()
            << qint64(-1);
        QTest::newRow("a disabled account shows nothing, even with an error")
            << false << int(K::error) << QDateTime() << "Bad credentials" << int(L::none)
            << QString() << qint64(-1);
    }
    void statusLine() {
        QFETCH(bool, enabled);
        QFETCH(int, kind);
        QFETCH(QDateTime, lastFetch);
        QFETCH(QString, error);
        QFETCH(int, lineKind);
        QFETCH(QString, text);
        QFETCH(qint64, requestsLeft);
        // A rate budget is attached only for rows with requestsLeft of 0 or more, always with a
        // limit of 5000 and a null reset time.
        AccountStatus status{AccountStatus::Kind(kind), lastFetch, error, false, std::nullopt};
        if (requestsLeft >= 0)
            status.rateLimit = RateBudget{requestsLeft, 5000, QDateTime()};
        QCOMPARE(accountStatusLine(enabled, status, kNow,
                                   QLocale(QLocale::English, QLocale::UnitedStates)),
                 (AccountStatusLine{AccountStatusLine::Kind(lineKind), text}));
    }

    // Anything under 60 s, including a time ahead of now, is "just now". Otherwise the text counts
    // down to whole units: 119 s gives "1 minute", and 23 h 59 m 59 s gives "23 hours". Singular
    // is used for one.
    void relativeTime_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("now") << qint64(0) << "just now";
        QTest::newRow("59 seconds") << qint64(59) << "just now";
        QTest::newRow("a clock ahead of now") << qint64(-30) << "just now";
        QTest::newRow("60 seconds") << qint64(60) << "1 minute ago";
        QTest::newRow("119 seconds") << qint64(119) << "1 minute ago";
        QTest::newRow("59 minutes") << qint64(59 * 60 + 59) << "59 minutes ago";
        QTest::newRow("an hour") << qint64(3600) << "1 hour ago";
        QTest::newRow("23 hours") << qint64(23 * 3600 + 3599) << "23 hours ago";
        QTest::newRow("a day") << qint64(86400) << "1 day ago";
        QTest::newRow("ten days") << qint64(10 * 86400) << "10 days ago";
    }
    void relativeTime() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        // A negative secondsAgo makes the moment lie after kNow.
        QCOMPARE(relativeTimeText(kNow.addSecs(-secondsAgo), kNow), text);
    }

    // Of these rows, the address is hidden only when it equals the provider's default exactly, so
    // a trailing slash makes it shown. The Gitea row shows its address.
    void baseUrlShown_data() {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<bool>("shown");
        QTest::newRow("GitHub at its default")
            << int(GitProvider::github) << defaultBaseURL(GitProvider::github) << false;
        QTest::newRow("GitHub Enterprise")
            << int(GitProvider::github) << "https://github.example.org/api/v3" << true;
        QTest::newRow("GitHub default with a trailing slash is another address")
            << int(GitProvider::github) << defaultBaseURL(GitProvider::github) + "/" << true;
        QTest::newRow("GitLab at its default")
            << int(GitProvider::gitlab) << defaultBaseURL(GitProvider::gitlab) << false;
        QTest::newRow("self-managed GitLab")
            << int(GitProvider::gitlab) << "https://git.example.org/api/v4" << true;
        QTest::newRow("Gitea always")
            << int(GitProvider::gitea) << "https://gitea.example.org/api/v1" << true;
    }
    void baseUrlShown() {
        QFETCH(int, provider);
        QFETCH(QString, baseURL);
        QFETCH(bool, shown);
        const ProviderAccount account{QUuid::createUuid(), GitProvider(provider),
                                      QStringLiteral("Work"), baseURL, true};
        QCOMPARE(showsBaseUrl(account), shown);
    }

    void confirmationTitle() {
        QCOMPARE(deleteConfirmationTitle(QStringLiteral("Work")), QStringLiteral("Delete Work?"));
    }

    // A missing or empty build becomes "Unknown", and so does a missing version. The result is the
    // version followed by the build in parentheses.
    void versionText_data() {
        QTest::addColumn<std::optional<QString>>("version");
        QTest::addColumn<std::optional<QString>>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << std::optional<QString>("1.2.0") << std::optional<QString>("34")
                              << "1.2.0 (34)";
        QTest::newRow("no build number")
            << std::optional<QString>("1.2.0") << std::optional<QString>() << "1.2.0 (Unknown)";
        QTest::newRow("an empty build number")
            << std::optional<QString>("1.2.0") << std::optional<QString>("") << "1.2.0 (Unknown)";
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>()
                                 << "Unknown (Unknown)";
    }
    void versionText() {
        QFETCH(std::optional<QString>, version);
        QFETCH(std::optional<QString>, build);
        QFETCH(QString, text);
        QCOMPARE(quorril::versionText(version, build), text);
    }

    // Of these rows, only http and https pages with a valid host give a URL. An empty setting, no
    // scheme, mailto, file, no host, or a space in the host give none.
    void supportPage_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none configured") << "" << false;
        QTest::newRow("https page") << "https://example.org/support" << true;
        QTest::newRow("http page") << "http://example.org/" << true;
        QTest::newRow("no scheme") << "example.org/support" << false;
        QTest::newRow("mail address") << "mailto:me@example.org" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("a space in the host") << "https://exa mple.org" << false;
    }
    void supportPage() {
        QFETCH(QString, configured);
        QFETCH(bool, shown);
        QCOMPARE(supportPageUrl(configured).has_value(), shown);
    }
};

QTEST_GUILESS_MAIN(SettingsDecisionsTest)
#include "SettingsDecisionsTest.moc"
