/*
 * Table-driven Qt tests pin the pure decisions behind the menu bar views: which advice an error
 * text gets and whether it offers the Update Token button, which status block and list area show
 * for a given state, what the tray icon and its accessibility texts say, and where menu text
 * breaks into lines. Each _data slot fills a table, and its paired slot runs once per row,
 * fetching the columns with QFETCH and comparing the function's result with the expected column.
 * The translation test installs a language for each row and installs English again before and
 * after it, so the English expectations of the other slots keep holding.
 */
#include "accounts/KeychainError.h"
#include "platform/Translations.h"
#include "services/GitServiceError.h"
#include "state/FetchCollector.h"
#include "views/menubar/ErrorMessages.h"
#include "views/menubar/ListArea.h"
#include "views/menubar/MenuTextLines.h"
#include "views/menubar/StatusBlock.h"
#include "views/menubar/TrayLabel.h"

#include <QTest>

using namespace quorril;

namespace {
// Expected advice shared by several rows; kGeneric is what text matching nothing gets, the empty
// string included.
const QString kToken = QStringLiteral("Your token is invalid or expired. Please update it.");
const QString kGeneric = QStringLiteral("Something went wrong. Please try again.");
const QString kRate = QStringLiteral("API rate limit exceeded. Try again later.");
} // namespace

class ViewDecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row feeds one error text to both friendlyErrorMessage and isTokenError, so it pins the
    // advice and the button together.
    void friendlyMessageAndTokenButton_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("offersUpdateToken");

        QTest::newRow("unauthorized with access token")
            << "Unauthorized. Please check your access token." << kToken << true;
        // The button is offered although the advice is not the token message, so the two decisions
        // are made separately.
        QTest::newRow("forbidden mentioning token is row 2 yet offers the button")
            << "Access forbidden. Check token permissions."
            << "Access denied. Please check your token permissions." << true;
        QTest::newRow("bare 403 offers the button")
            << "HTTP 403"
            << "Access denied. Please check your token permissions." << true;
        QTest::newRow("rate limit")
            << "API rate limit exceeded. Retry in 1 minute." << kRate << false;
        QTest::newRow("rate limit on GitLab")
            << "GitLab API rate limit exceeded. Retry in 1 minute."
            << "GitLab API rate limit exceeded. Try again later." << false;
        // With both provider names in the text the GitLab advice wins, so GitLab is looked for
        // before Gitea.
        QTest::newRow("rate limit naming GitLab and Gitea picks GitLab")
            << "Gitea or GitLab: rate limit hit"
            << "GitLab API rate limit exceeded. Try again later." << false;
        QTest::newRow("429 on Gitea") << "Gitea said 429"
                                      << "Gitea API rate limit exceeded. Try again later." << false;
        QTest::newRow("401 on Gitea")
            << "Gitea: 401"
            << "Your Gitea token is invalid or expired. Please update it." << true;
        QTest::newRow("unauthorized on GitLab")
            << "GitLab unauthorized"
            << "Your GitLab token is invalid or expired. Please update it." << true;
        QTest::newRow("SSL/TLS") << "SSL/TLS error. Check your network security settings."
                                 << "SSL error. Check your network security settings or try again."
                                 << false;
        // Some texts are already friendly and come back unchanged.
        QTest::newRow("cannot reach server maps to itself")
            << "Cannot reach server. Check your DNS or network settings."
            << "Cannot reach server. Check your DNS or network settings." << false;
        QTest::newRow("timed out")
            << "Request timed out. Check your connection or try again."
            << "Request timed out. Your connection may be slow or unstable." << false;
        QTest::newRow("no internet connection is row 5, not row 10")
            << "No internet connection. Check your network settings."
            << "No internet connection. Check your network settings." << false;
        QTest::newRow("connection failed never reaches row 10")
            << "Connection failed"
            << "Connection failed. The server may be unreachable." << false;
        QTest::newRow("offline") << "The device is offline"
                                 << "You appear to be offline. Check your internet connection."
                                 << false;
        QTest::newRow("network") << "Network glitch"
                                 << "Network error. Check your connection and try again." << false;
        QTest::newRow("server error 503")
            << "Server error (HTTP 503)"
            << "Server error. The service may be temporarily unavailable." << false;
        // A 401 inside a server-error text gets the token advice, so the 401 match is tried before
        // the server-error match.
        QTest::newRow("server error 401 is the token message")
            << "Server error (HTTP 401)" << kToken << true;
        // The text holds both a timeout and a 401; the token advice wins, so the 401 match comes
        // first.
        QTest::newRow("401 and timeout: the first row wins")
            << "timeout after 401" << kToken << true;
        // "4010" counts as 401: the match is a substring search, not a comparison of whole
        // numbers.
        QTest::newRow("4010 contains 401") << "code 4010" << kToken << true;
        // The generic advice still comes with the button, another case where the message and the
        // button part ways.
        QTest::newRow("no token found: generic message, yet the button")
            << "No token found" << kGeneric << true;
        QTest::newRow("a locked keyring says so and offers Retry, not Update Token")
            << "The keyring is locked. Unlock it to load pull requests."
            << "The keyring is locked. Unlock it to load pull requests." << false;
        // The keyring text names a token and a timeout yet keeps the keyring advice and no button,
        // so keyring texts are recognised before those words are.
        QTest::newRow("a keyring error naming a token and a timeout is still a keyring error")
            << "Keyring error: Timeout was reached while reading the token"
            << "The keyring cannot be read. Check that it is running, then retry." << false;
        QTest::newRow("account summary: generic, no button")
            << "3 accounts have errors" << kGeneric << false;
        QTest::newRow("empty text") << "" << kGeneric << false;
        // Matching ignores case: "TIMEOUT" gets the timeout advice.
        QTest::newRow("upper case is matched")
            << "TIMEOUT"
            << "Request timed out. Your connection may be slow or unstable." << false;
        // Full Unicode lower-casing turns U+0130 into "i" plus a combining dot, so the text no
        // longer contains "unauthorized" and falls to the generic advice.
        QTest::newRow("full Unicode lower-casing of the dotted capital I")
            << QStringLiteral("UNAUTHOR\u0130ZED") << kGeneric << false;
    }
    void friendlyMessageAndTokenButton() {
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(bool, offersUpdateToken);
        QCOMPARE(friendlyErrorMessage(error), message);
        QCOMPARE(isTokenError(error), offersUpdateToken);
    }

    // An account error is recorded in the user's language; it must lead to the same advice
    // and the same Update Token button as its English text does.
    void errorsLeadToTheSameAdviceInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        // The column holds a function, not a text, so each description is produced only after the
        // row's language is installed.
        QTest::addColumn<std::function<QString()>>("error");
        // A reset 150 seconds ahead gives a wait counted in minutes.
        const QDateTime soon = QDateTime::currentDateTimeUtc().addSecs(150);
        const QList<std::pair<const char *, std::function<QString()>>> errors{
            {"unauthorized",
             [] { return GitServiceError(GitServiceError::Kind::unauthorized).description(); }},
            {"forbidden",
             [] { return GitServiceError(GitServiceError::Kind::forbidden).description(); }},
            {"rate limited for minutes",
             [soon] { return GitServiceError::rateLimited(soon).description(); }},
            {"server error", [] { return GitServiceError::httpError(503).description(); }},
            {"http 401", [] { return GitServiceError::httpError(401).description(); }},
            {"network error with the reason",
             [] {
                 return GitServiceError::networkError(QStringLiteral("Host unreachable"))
                     .description();
             }},
            // The server's or the network layer's words decide the advice.
            {"network error, a TLS handshake failure",
             [] {
                 return GitServiceError::networkError(QStringLiteral("TLS handshake failed"))
                     .description();
             }},
            {"insufficient permissions, 401 Bad credentials",
             [] {
                 // The reason carries a 401; the row checks that it still leads to the same advice
                 // once the description around it is translated.
                 return GitServiceError::insufficientPermissions(
                            QStringLiteral("401 Bad credentials"))
                     .description();
             }},
            {"timeout",
             [] { return GitServiceError(GitServiceError::Kind::timeout).description(); }},
            {"token not configured",
             [] {
                 return GitServiceError(GitServiceError::Kind::tokenNotConfigured).description();
             }},
            {"no token stored",
             [] { return QCoreApplication::translate("FetchCollector", kMissingTokenError); }},
            {"keyring locked", [] { return keyringLockedError(); }},
            {"keyring failed", [] { return keyringError(QStringLiteral("timed out")); }},
        };
        // Four languages times thirteen errors give 52 rows, named like "de, unauthorized";
        // English is left out because it is the baseline each row compares against.
        for (const char *language : {"de", "fr", "es", "pt_BR"}) {
            for (const auto &[name, error] : errors)
                QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language) << error;
        }
    }
    void errorsLeadToTheSameAdviceInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(std::function<QString()>, error);
        // Start from English to get the baseline text and button.
        installTranslations({});
        const QString englishText = error();
        const bool englishButton = isTokenError(englishText);
        // installTranslations returns the language it actually installed, so a missing catalogue
        // fails here.
        QCOMPARE(installTranslations({language}), language);
        const QString text = error();
        // Without this guard an untranslated message would equal its English baseline and pass
        // trivially; the text is printed on failure.
        QVERIFY2(text != englishText, qPrintable(text));
        // The English text read with the same language installed gives the advice in it.
        QCOMPARE(friendlyErrorMessage(text), friendlyErrorMessage(englishText));
        QCOMPARE(isTokenError(text), englishButton);
        // Back to English so later slots, whose expectations are English texts, are not read in
        // this row's language.
        installTranslations({});
    }

    // The rows fix the precedence: no accounts gives nothing; refreshing shows the count if there
    // is one, else loading; then error beats offline, and offline beats the count.
    void statusBlock_data() {
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("accounts");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("count");
        QTest::addColumn<StatusBlock>("expected");

        const QString none; // a null text stands for no error
        QTest::newRow("refreshing with 3 PRs keeps the count")
            << true << false << true << none << 3 << StatusBlock::count;
        // With nothing to count, loading beats even an error.
        QTest::newRow("refreshing with none shows loading even with an error")
            << true << false << true << "boom" << 0 << StatusBlock::loading;
        QTest::newRow("error outranks offline")
            << false << true << true << "boom" << 0 << StatusBlock::error;
        QTest::newRow("offline without error")
            << false << true << true << none << 0 << StatusBlock::offline;
        QTest::newRow("accounts, nothing wrong: the count")
            << false << false << true << none << 0 << StatusBlock::count;
        // Without accounts nothing is shown, even with five PRs.
        QTest::newRow("no accounts, online, no error: nothing")
            << false << false << false << none << 5 << StatusBlock::nothing;
        QTest::newRow("refreshing with PRs in demo mode: nothing")
            << true << false << false << none << 5 << StatusBlock::nothing;
        // A null text means no error, but an empty non-null one is still an error.
        QTest::newRow("an empty error text is still an error")
            << false << false << true << "" << 0 << StatusBlock::error;
    }
    void statusBlock() {
        QFETCH(bool, refreshing);
        QFETCH(bool, offline);
        QFETCH(bool, accounts);
        QFETCH(QString, error);
        QFETCH(int, count);
        QFETCH(StatusBlock, expected);
        // Maps the null text to nullopt and every other text, the empty one included, to a present
        // error.
        const std::optional<QString> maybeError =
            error.isNull() ? std::nullopt : std::optional(error);
        // The braces fill the input in field order: refreshing, offline, accounts, error, count.
        QCOMPARE(chooseStatusBlock({refreshing, offline, accounts, maybeError, count}), expected);
    }

    void awaitingReview_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Only a count of one takes the singular; zero is plural.
        QTest::newRow("zero") << 0 << "0 PRs awaiting review";
        QTest::newRow("one") << 1 << "1 PR awaiting review";
        QTest::newRow("twelve") << 12 << "12 PRs awaiting review";
    }
    void awaitingReview() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(awaitingReviewText(count), text);
    }

    // PRs present always give the list; with none, any of refreshing, a last error, offline or an
    // account error gives nothing; otherwise accounts give the empty state and no accounts give
    // the no-accounts state.
    void listArea_data() {
        QTest::addColumn<bool>("prs");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("lastError");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("accounts");
        QTest::addColumn<bool>("accountErrors");
        QTest::addColumn<ListArea>("expected");
        // Entries stay listed however bad the other flags are, even with no accounts.
        QTest::newRow("listed while refreshing, failing and offline")
            << true << true << true << true << false << false << ListArea::list;
        QTest::newRow("empty while refreshing")
            << false << true << false << false << true << false << ListArea::nothing;
        QTest::newRow("empty with a last error")
            << false << false << true << false << true << false << ListArea::nothing;
        QTest::newRow("empty and offline")
            << false << false << false << true << true << false << ListArea::nothing;
        QTest::newRow("empty with accounts: all caught up")
            << false << false << false << false << true << false << ListArea::emptyState;
        // One failed account is enough to withhold the "all caught up" state.
        QTest::newRow("empty with a failed account: not all caught up")
            << false << false << false << false << true << true << ListArea::nothing;
        QTest::newRow("kept entries of a failed account stay listed")
            << true << false << false << false << true << true << ListArea::list;
        QTest::newRow("empty without accounts")
            << false << false << false << false << false << false << ListArea::noAccountsState;
    }
    void listArea() {
        QFETCH(bool, prs);
        QFETCH(bool, refreshing);
        QFETCH(bool, lastError);
        QFETCH(bool, offline);
        QFETCH(bool, accounts);
        QFETCH(bool, accountErrors);
        QFETCH(ListArea, expected);
        QCOMPARE(chooseListArea({prs, refreshing, lastError, offline, accounts, accountErrors}),
                 expected);
    }

    // countText uses a null text to mean "no count shown", which is not the same as an empty
    // count.
    void trayLabelRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("accounts");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("countText"); // null: no text at all
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        const QString none;
        // Refreshing picks the spinning arrow over the error triangle, and the count is still
        // shown.
        QTest::newRow("refreshing with error and 7 PRs spins and counts")
            << 7 << true << true << true << "arrow.clockwise"
            << "7"
            << "7 pull requests awaiting review"
            << "Refreshing";
        // A count of zero shows no number beside the icon.
        QTest::newRow("error and none")
            << 0 << false << true << true << "exclamationmark.triangle.fill" << none
            << "0 pull requests awaiting review"
            << "";
        QTest::newRow("accounts and none") << 0 << false << false << true << "checkmark.circle.fill"
                                           << none << "0 pull requests awaiting review"
                                           << "";
        // The accessibility label keeps the plural even for one PR, while the visible count is
        // "1".
        QTest::newRow("one PR is still plural to assistive technology")
            << 1 << false << false << true << "arrow.trianglehead.pull"
            << "1"
            << "1 pull requests awaiting review"
            << "";
        // Without accounts the samples are not counted: no number, and the label says no accounts
        // are configured.
        QTest::newRow("demo mode with samples: no count")
            << 5 << false << false << false << "person.crop.circle.badge.questionmark" << none
            << "No accounts configured"
            << "";
        QTest::newRow("no account while refreshing")
            << 0 << true << false << false << "arrow.clockwise" << none << "No accounts configured"
            << "Refreshing";
    }
    void trayLabelRows() {
        QFETCH(int, count);
        QFETCH(bool, refreshing);
        QFETCH(bool, error);
        QFETCH(bool, accounts);
        QFETCH(QString, symbol);
        QFETCH(QString, countText);
        QFETCH(QString, label);
        QFETCH(QString, value);
        const TrayLabel result = trayLabel({count, refreshing, error, accounts});
        QCOMPARE(result.symbol, symbol);
        QCOMPARE(result.spins, refreshing);
        // A null expected text means countText must be empty; the value is compared only when one
        // is present.
        QCOMPARE(result.countText.has_value(), !countText.isNull());
        if (result.countText)
            QCOMPARE(*result.countText, countText);
        QCOMPARE(result.accessibilityLabel, label);
        QCOMPARE(result.accessibilityValue, value);
        // The tooltip is the label alone when the value is empty, else the label and value on two
        // lines.
        QCOMPARE(result.toolTip(), value.isEmpty() ? label : label + "\n" + value);
    }

    void menuTextSplitsAtWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short stays whole")
            << "Check your internet connection and try again"
            << QStringList{"Check your internet connection and try again"};
        // The first line is exactly 60 characters; adding " more" would make 65, so "more" starts
        // the next line, and a line of exactly 60 is allowed.
        QTest::newRow("long splits before the word that passes 60")
            << "Add an account to see pull requests awaiting your review and more words here"
            << QStringList{"Add an account to see pull requests awaiting your review and",
                           "more words here"};
        // A 70-character word is never broken, only placed on a line of its own.
        QTest::newRow("a word longer than a line keeps its own line")
            << QString(70, QLatin1Char('x')) + " end"
            << QStringList{QString(70, QLatin1Char('x')), "end"};
        // Empty text gives an empty list, not one empty line.
        QTest::newRow("empty gives no line") << "" << QStringList{};
    }
    void menuTextSplitsAtWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(menuTextLines(text), lines);
    }
};

// Registers std::function<QString()> with the meta-type system so it can be a test data column and
// be fetched by QFETCH.
Q_DECLARE_METATYPE(std::function<QString()>)

QTEST_GUILESS_MAIN(ViewDecisionsTest)
#include "ViewDecisionsTest.moc"
