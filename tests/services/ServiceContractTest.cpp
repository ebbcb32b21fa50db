/*
 * Tests the contracts shared by the provider services: turning one JSON entry per provider into a
 * PullRequest, draft and label filtering with its debug lines, validating status codes into
 * GitServiceError kinds, reading rate-limit and count headers, finding the Link header's next
 * target, same-origin checks, short host keys and the text of each error. Tests that assert on
 * logging capture it with ScopedLogCapture and compare lines by category and level. A translator
 * that brackets every string checks that each description is translated as one whole sentence.
 * Most checks are table-driven, and every reset time is set relative to the fixed clock kNow.
 */
#include "CaptureLogSink.h"
#include "services/GitHubService.h"
#include "services/GitLabService.h"
#include "services/GitServiceError.h"
#include "services/GiteaService.h"
#include "services/Paging.h"
#include "services/ResponseChecks.h"
#include "services/ReviewFilter.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace quorril;
using namespace quorril::test;

using Headers = QList<std::pair<QString, QString>>;
// Registers the header list so it can serve as a QTest column type and as a QFETCH target.
Q_DECLARE_METATYPE(Headers)

namespace {
// Builds a minimal entry: every one has number 1 and the same address and state, and only id,
// draft flag and labels vary between the filter rows.
PullRequest pr(const QString &id, bool isDraft, QStringList labels) {
    return PullRequest(PullRequest::Fields{id,
                                           1,
                                           id,
                                           QStringLiteral("https://example.org/a/b/pull/1"),
                                           QStringLiteral("open"),
                                           isDraft,
                                           User{},
                                           {},
                                           {},
                                           std::move(labels)});
}

// Reduces a list to its ids, so a filter result compares as an ordered string list.
QStringList ids(const QList<PullRequest> &list) {
    QStringList out;
    for (const auto &p : list)
        out << p.id();
    return out;
}

// Always builds an HTTP response; non-HTTP cases are written out inline.
HttpResponse response(int status, Headers headers = {}) {
    return HttpResponse{true, status, headers};
}

// The same fixed clock the rate-limit descriptions are measured against.
const QDateTime kNow(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

/// Brackets every text it is asked for, so a piece that bypasses translation shows outside.
class BracketTranslator : public QTranslator {
public:
    // Overridden to report non-empty, since this translator has no translation file loaded.
    bool isEmpty() const override { return false; }
    // Ignores context, disambiguation and plural count. Only a sentence translated as one string
    // keeps its filled-in count or payload inside the brackets, as in "[API rate limit exceeded.
    // Retry in 2 minutes.]".
    QString translate(const char *, const char *sourceText, const char *, int) const override {
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
};
} // namespace

class ServiceContractTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adds four rows per provider: with the author removed the entry is kept under the login
    // ghost, without state and times it is kept with login z, and without an address or a title it
    // is dropped. remove holds the key taken out, or the marker "times" for the whole group of
    // state and time keys.
    void anEntryIsDroppedOnlyWithoutAddressNumberOrTitle_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("remove"); // the member left out of a good element
        QTest::addColumn<QString>("author"); // the login listed; empty: the entry is skipped
        // Each provider names its own author and address keys: Gitea calls the author user, and
        // each provider names the address differently.
        for (const auto &[provider, authorKey, addressKey] :
             {std::tuple{"GitHub", "author", "url"}, std::tuple{"GitLab", "author", "web_url"},
              std::tuple{"Gitea", "user", "html_url"}}) {
            const QString p = QString::fromLatin1(provider);
            QTest::addRow("%s: a deleted author's entry is kept as ghost", provider)
                << p << QString::fromLatin1(authorKey) << "ghost";
            QTest::addRow("%s: an entry without state or times is kept", provider) << p << "times"
                                                                                   << "z";
            QTest::addRow("%s: without an address it is skipped", provider)
                << p << QString::fromLatin1(addressKey) << QString();
            QTest::addRow("%s: without a title it is skipped", provider)
                << p << "title" << QString();
        }
    }
    void anEntryIsDroppedOnlyWithoutAddressNumberOrTitle() {
        QFETCH(QString, provider);
        QFETCH(QString, remove);
        QFETCH(QString, author);
        QJsonObject element;
        // One converter is chosen per provider, so the checks after it run the same way for all
        // three.
        std::function<std::optional<PullRequest>(const QJsonObject &)> convert;
        if (provider == "GitHub") {
            element = {{"number", 3},
                       {"title", "t"},
                       {"url", "https://github.com/a/b/pull/3"},
                       {"state", "OPEN"},
                       {"createdAt", "2026-03-01T10:00:00Z"},
                       {"updatedAt", "2026-03-01T10:00:00Z"},
                       {"author", QJsonObject{{"login", "z"}}}};
            convert = [](const QJsonObject &e) { return GitHubService::convertNode(e); };
        } else if (provider == "GitLab") {
            element = {{"iid", 3},
                       {"project_id", 9},
                       {"title", "t"},
                       {"web_url", "https://gitlab.com/a/b/-/merge_requests/3"},
                       {"state", "opened"},
                       {"created_at", "2026-03-01T10:00:00Z"},
                       {"updated_at", "2026-03-01T10:00:00Z"},
                       {"author", QJsonObject{{"username", "z"}}}};
            convert = [](const QJsonObject &e) {
                // GitLab and Gitea converters take a second argument, passed as "h" here; the
                // GitHub converter takes only the node.
                return GitLabService::convertMergeRequest(e, "h");
            };
        } else {
            element = {{"number", 3},
                       {"title", "t"},
                       {"html_url", "https://gitea.example.org/a/b/pulls/3"},
                       {"state", "open"},
                       {"created_at", "2026-03-01T10:00:00Z"},
                       {"updated_at", "2026-03-01T10:00:00Z"},
                       {"user", QJsonObject{{"login", "z"}}}};
            convert = [](const QJsonObject &e) { return GiteaService::convertPullRequest(e, "h"); };
        }
        // One key list serves all three providers; removing a key absent from this element changes
        // nothing.
        if (remove == "times") {
            for (const char *key : {"state", "createdAt", "updatedAt", "created_at", "updated_at"})
                element.remove(QLatin1String(key));
        } else if (remove == "author" || remove == "user") {
            // GitHub sends null for a deleted account; the others may leave the object out.
            if (provider == "GitHub")
                element[remove] = QJsonValue::Null;
            else
                element.remove(remove);
        } else {
            element.remove(remove);
        }
        // An entry must exist exactly when a login is expected; a dropped entry is the empty
        // optional.
        const std::optional<PullRequest> converted = convert(element);
        QCOMPARE(converted.has_value(), !author.isEmpty());
        if (converted) {
            QCOMPARE(converted->user().login, author);
            QCOMPARE(converted->number(), 3);
            // Only the prefix is checked, so "OPEN", "opened" and "open" must all come out
            // starting with "open", and even rows without a state must yield such a state.
            QVERIFY(converted->state().startsWith(u"open"));
        }
    }

    // The input labels are: a bug, b BUG and a draft, c bug-fix and WIP, d Wip. The rows expect
    // exclusions to be trimmed and to match whole labels in any case, so " Bug " drops a and b but
    // keeps c with bug-fix.
    void reviewFilter_data() {
        QTest::addColumn<bool>("filterDrafts");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("debugLines");
        QTest::newRow("nothing asked leaves the list alone")
            << false << QStringList{} << QStringList{"a", "b", "c", "d"} << QStringList{};
        QTest::newRow("drafts are dropped and counted")
            << true << QStringList{} << QStringList{"a", "c", "d"}
            << QStringList{"Filtered drafts: 4 -> 3"};
        QTest::newRow("padded Bug drops bug and BUG but keeps bug-fix")
            << false << QStringList{" Bug "} << QStringList{"c", "d"}
            << QStringList{"Filtered labels: 4 -> 2"};
        // Exclusions made only of whitespace count as none: nothing is filtered and no line is
        // logged.
        QTest::newRow("blank entries filter nothing and log nothing")
            << false << QStringList{"  ", "\t", ""} << QStringList{"a", "b", "c", "d"}
            << QStringList{};
        // A trailing line break is not trimmed, so "bug\n" matches no label, yet a non-blank
        // exclusion still logs its line with equal counts.
        QTest::newRow("a line break is not trimmed")
            << false << QStringList{"bug\n"} << QStringList{"a", "b", "c", "d"}
            << QStringList{"Filtered labels: 4 -> 4"};
        // Drafts go first and labels second: dropping b leaves 3, and "wip" then drops c and d,
        // leaving 1.
        QTest::newRow("both filters log both lines")
            << true << QStringList{"wip"} << QStringList{"a"}
            << QStringList{"Filtered drafts: 4 -> 3", "Filtered labels: 3 -> 1"};
    }
    void reviewFilter() {
        QFETCH(bool, filterDrafts);
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, debugLines);
        ScopedLogCapture capture;
        const QList<PullRequest> input = {
            pr(QStringLiteral("a"), false, {QStringLiteral("bug")}),
            pr(QStringLiteral("b"), true, {QStringLiteral("BUG")}),
            pr(QStringLiteral("c"), false, {QStringLiteral("bug-fix"), QStringLiteral("WIP")}),
            pr(QStringLiteral("d"), false, {QStringLiteral("Wip")}),
        };
        // Compares the surviving ids in order, so the filter must keep the input order.
        QCOMPARE(ids(applyReviewFilters(input, filterDrafts, excluded)), expected);
        // Lines are read from the network category at debug level; the record count check below
        // makes sure nothing else was logged.
        QCOMPARE(capture->texts(QStringLiteral("network"), LogLevel::Debug), debugLines);
        QCOMPARE(capture->records.size(), debugLines.size());
    }

    // kind -1 marks a row that must not throw.
    void validateResponse_data() {
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<int>("kind"); // -1: success
        QTest::addColumn<QString>("description");
        QTest::newRow("200 succeeds") << response(200) << -1 << "";
        // Only 200 passes; other 2xx codes and redirects are HTTP errors too.
        QTest::newRow("204 is an HTTP error")
            << response(204) << int(GitServiceError::Kind::httpError) << "HTTP error: 204";
        QTest::newRow("301 is an HTTP error")
            << response(301) << int(GitServiceError::Kind::httpError) << "HTTP error: 301";
        QTest::newRow("401 is unauthorized")
            << response(401) << int(GitServiceError::Kind::unauthorized)
            << "Unauthorized. Please check your access token.";
        QTest::newRow("403 is forbidden") << response(403) << int(GitServiceError::Kind::forbidden)
                                          << "Access forbidden. Check token permissions.";
        // description(kNow) counts minutes to the reset when a reset header is present, and falls
        // back to the try-later text otherwise.
        QTest::newRow("429 without headers has no reset time")
            << response(429) << int(GitServiceError::Kind::rateLimited)
            << "API rate limit exceeded. Try again later.";
        QTest::newRow("429 with a reset in ten minutes")
            << response(429, {{QStringLiteral("X-RateLimit-Reset"),
                               QString::number(kNow.toSecsSinceEpoch() + 600)}})
            << int(GitServiceError::Kind::rateLimited)
            << "API rate limit exceeded. Retry in 10 minutes.";
        // A 403 is a rate limit when remaining is 0 or Retry-After is present; with 12 requests
        // remaining it stays forbidden.
        QTest::newRow("403 with no requests remaining is a rate limit with its reset")
            << response(403, {{QStringLiteral("X-RateLimit-Remaining"), QStringLiteral("0")},
                              {QStringLiteral("X-RateLimit-Reset"),
                               QString::number(kNow.toSecsSinceEpoch() + 600)}})
            << int(GitServiceError::Kind::rateLimited)
            << "API rate limit exceeded. Retry in 10 minutes.";
        // Retry-After alone gives no reset date here, so the text is the generic try-later one.
        QTest::newRow("403 with Retry-After is a rate limit")
            << response(403, {{QStringLiteral("retry-after"), QStringLiteral("60")}})
            << int(GitServiceError::Kind::rateLimited)
            << "API rate limit exceeded. Try again later.";
        QTest::newRow("403 with requests remaining stays forbidden")
            << response(403, {{QStringLiteral("X-RateLimit-Remaining"), QStringLiteral("12")}})
            << int(GitServiceError::Kind::forbidden)
            << "Access forbidden. Check token permissions.";
        QTest::newRow("not HTTP is an invalid response")
            << HttpResponse{false, 0, {}} << int(GitServiceError::Kind::invalidResponse)
            << "Invalid response from API.";
    }
    // A thrown error is compared by kind and by its text at kNow; no row may log anything.
    void validateResponse() {
        QFETCH(HttpResponse, response);
        QFETCH(int, kind);
        QFETCH(QString, description);
        ScopedLogCapture capture;
        try {
            quorril::validateResponse(response);
            // Reached only when nothing was thrown, so an error row that fails to throw fails
            // here.
            QCOMPARE(kind, -1);
        } catch (const GitServiceError &e) {
            QCOMPARE(int(e.kind()), kind);
            QCOMPARE(e.description(kNow), description);
        }
        QVERIFY(capture->records.isEmpty());
    }

    // Each member of the expected RateLimitInfo, in the order remaining, limit and reset, stays
    // empty when its header is missing or unreadable.
    void rateLimitHeaders_data() {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<RateLimitInfo>("expected");
        const QDateTime reset = QDateTime::fromSecsSinceEpoch(1714564800, Qt::UTC);
        QTest::newRow("GitHub family") << Headers{{"X-RateLimit-Remaining", "4999"},
                                                  {"X-RateLimit-Limit", "5000"},
                                                  {"X-RateLimit-Reset", "1714564800"},
                                                  {"Content-Type", "application/json"}}
                                       << RateLimitInfo{4999, 5000, reset};
        // A leading plus is accepted here, unlike in the count headers further down.
        QTest::newRow("GitLab family without x-")
            << Headers{{"RateLimit-Remaining", "+7"}, {"RateLimit-Limit", "600"}}
            << RateLimitInfo{7, 600, std::nullopt};
        QTest::newRow("a header ending in ratelimit sets nothing")
            << Headers{{"x-ratelimit", "5"}} << RateLimitInfo{};
        // A leading space, a number past the integer range and a word each leave their member
        // empty.
        QTest::newRow("unreadable values are absent")
            << Headers{{"x-ratelimit-remaining", " 5"},
                       {"x-ratelimit-limit", "99999999999999999999"},
                       {"x-ratelimit-reset", "soon"}}
            << RateLimitInfo{};
        // Headers are read in order and a later alias overwrites an earlier one; negative values
        // pass through unchanged.
        QTest::newRow("the last of several wins")
            << Headers{{"x-ratelimit-remaining", "5"}, {"ratelimit-remaining", "-2"}}
            << RateLimitInfo{-2, std::nullopt, std::nullopt};
        // The x-rate-limit- spelling is recognised as well, and a fractional reset keeps its half
        // second as 500 ms.
        QTest::newRow("fractional reset")
            << Headers{{"x-rate-limit-reset", "1714564800.5"}}
            << RateLimitInfo{std::nullopt, std::nullopt, reset.addMSecs(500)};
    }
    void rateLimitHeaders() {
        QFETCH(Headers, headers);
        QFETCH(RateLimitInfo, expected);
        // The expectation is wrapped in an optional, so an HTTP response must yield a value even
        // when no header matched.
        QCOMPARE(parseRateLimitHeaders(response(200, headers)), std::optional(expected));
    }

    // A non-HTTP response yields no value at all, not an empty RateLimitInfo.
    void rateLimitHeadersOfANonHttpResponse() {
        QVERIFY(!parseRateLimitHeaders(HttpResponse{false, 0, {}}).has_value());
    }

    // Log lines are expected per category and level, and reset is the date the thrown error must
    // carry.
    void checkRateLimit_data() {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QStringList>("networkDebug");
        QTest::addColumn<QStringList>("networkError");
        QTest::addColumn<QStringList>("errorError");
        QTest::addColumn<QDateTime>("reset"); // of the thrown error; invalid for none
        const QDateTime none;
        QTest::newRow("plenty left logs the budget only")
            << Headers{{"x-ratelimit-remaining", "4999"}, {"x-ratelimit-limit", "5000"}} << false
            << QStringList{"GitHub: Rate limit 4999/5000"} << QStringList{} << QStringList{}
            << none;
        // Remaining 9 counts as low, so only the low-budget error line appears and the budget
        // debug line is left out.
        QTest::newRow("low budget logs an error line")
            << Headers{{"x-ratelimit-remaining", "9"}} << false << QStringList{}
            << QStringList{"GitHub: Low rate limit remaining: 9"} << QStringList{} << none;
        // Remaining 0 logs the low-budget line under network and the exceeded line under the error
        // category, then throws with the reset date.
        QTest::newRow("none left logs both lines and fails")
            << Headers{{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset", "1714564800"}} << true
            << QStringList{} << QStringList{"GitHub: Low rate limit remaining: 0"}
            << QStringList{"GitHub: Rate limit exceeded, reset: 2024-05-01T12:00:00Z"}
            << QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
        // Without a reset header the exceeded line reads nil and the error carries no reset date.
        QTest::newRow("none left without a reset says nil")
            << Headers{{"x-ratelimit-remaining", "0"}} << true << QStringList{}
            << QStringList{"GitHub: Low rate limit remaining: 0"}
            << QStringList{"GitHub: Rate limit exceeded, reset: nil"} << none;
        QTest::newRow("no headers logs nothing")
            << Headers{} << false << QStringList{} << QStringList{} << QStringList{} << none;
    }
    void checkRateLimit() {
        QFETCH(Headers, headers);
        QFETCH(bool, throws);
        QFETCH(QStringList, networkDebug);
        QFETCH(QStringList, networkError);
        QFETCH(QStringList, errorError);
        QFETCH(QDateTime, reset);
        ScopedLogCapture capture;
        bool threw = false;
        try {
            // The service name given here prefixes every line it logs.
            quorril::checkRateLimit(response(200, headers), QStringLiteral("GitHub"));
        } catch (const GitServiceError &e) {
            threw = true;
            QCOMPARE(e.kind(), GitServiceError::Kind::rateLimited);
            // An invalid date in the reset column means the error must carry no reset.
            QCOMPARE(e.resetDate(), reset.isValid() ? std::optional(reset) : std::nullopt);
        }
        QCOMPARE(threw, throws);
        QCOMPARE(capture->texts(QStringLiteral("network"), LogLevel::Debug), networkDebug);
        QCOMPARE(capture->texts(QStringLiteral("network"), LogLevel::Error), networkError);
        QCOMPARE(capture->texts(QStringLiteral("error"), LogLevel::Error), errorError);
    }

    void shortHostKey_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("key");
        QTest::newRow("address with port and path") << "http://10.0.0.5:3000/api/v1"
                                                    << "10.0.0.5-300";
        QTest::newRow("host name is cut at twelve") << "https://gitlab.example.com/api/v4"
                                                    << "gitlab.examp";
        QTest::newRow("short host with slashes trimmed") << "https://git.io/"
                                                         << "git.io";
        // Without a scheme, the leading and doubled slashes vanish and the path pieces join with
        // one dash.
        QTest::newRow("no scheme") << "//a/b//"
                                   << "a-b";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shortHostKey() {
        QFETCH(QString, base);
        QFETCH(QString, key);
        QCOMPARE(quorril::shortHostKey(base), key);
    }

    // Each of these kinds carries no payload, and its description must also be the what() text.
    void descriptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("description");
        using K = GitServiceError::Kind;
        QTest::newRow("tokenNotConfigured")
            << int(K::tokenNotConfigured)
            << "Access token not found. Please restart the app to configure your token.";
        QTest::newRow("invalidURL") << int(K::invalidURL) << "Invalid API URL.";
        QTest::newRow("noInternet")
            << int(K::noInternet) << "No internet connection. Check your network settings.";
        QTest::newRow("timeout") << int(K::timeout)
                                 << "Request timed out. Check your connection or try again.";
        QTest::newRow("dnsFailure")
            << int(K::dnsFailure) << "Cannot reach server. Check your DNS or network settings.";
        QTest::newRow("connectionFailed")
            << int(K::connectionFailed) << "Connection failed. The server may be unreachable.";
        QTest::newRow("sslError") << int(K::sslError)
                                  << "SSL/TLS error. Check your network security settings.";
    }
    void descriptions() {
        QFETCH(int, kind);
        QFETCH(QString, description);
        const GitServiceError error(static_cast<GitServiceError::Kind>(kind));
        QCOMPARE(error.description(), description);
        // what() must give the same text, read back from UTF-8.
        QCOMPARE(QString::fromUtf8(error.what()), description);
    }

    // Payload kinds put their argument after a fixed prefix, and invalidResponse adds a closing
    // full stop after its detail.
    void payloadDescriptions() {
        QCOMPARE(GitServiceError::networkError(QStringLiteral("Bad credentials")).description(),
                 QStringLiteral("Network error: Bad credentials"));
        QCOMPARE(GitServiceError::insufficientPermissions(QStringLiteral("repo")).description(),
                 QStringLiteral("Insufficient permissions: repo"));
        QCOMPARE(GitServiceError::httpError(503).description(), QStringLiteral("HTTP error: 503"));
        QCOMPARE(GitServiceError::invalidResponse(QStringLiteral("page 1 does not follow page 2"))
                     .description(),
                 QStringLiteral("Invalid response from API: page 1 does not follow page 2."));
    }

    // With every source string bracketed, each expected text is one bracketed sentence with its
    // count or payload inside. That proves each sentence is translated as a whole and filled in
    // afterwards rather than glued from separately translated pieces.
    void descriptionsAreWholeSentencesInTheInstalledLanguage() {
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Removes the translator even when a failing QCOMPARE returns early, so later tests see
        // untranslated texts.
        const auto removal =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // 61 s away rounds up to two minutes, the same rounding rateLimitMinutes checks.
        const std::pair<QString, QString> cases[] = {
            {GitServiceError::rateLimited(kNow.addSecs(61)).description(kNow),
             QStringLiteral("[API rate limit exceeded. Retry in 2 minutes.]")},
            {GitServiceError::networkError(QStringLiteral("Bad credentials")).description(),
             QStringLiteral("[Network error: Bad credentials]")},
            {GitServiceError::invalidResponse(QStringLiteral("no cursor")).description(),
             QStringLiteral("[Invalid response from API: no cursor.]")},
            {GitServiceError::httpError(503).description(), QStringLiteral("[HTTP error: 503]")},
            {errorDescription(CancelledError()), QStringLiteral("[Operation cancelled]")},
        };
        for (const auto &[description, expected] : cases)
            QCOMPARE(description, expected);
    }

    // The next column is empty when the header has no next relation.
    void theNextLinkOfALinkHeader_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("next"); // empty for none
        QTest::newRow("GitLab's three links, next in the middle")
            << R"(<https://h/api?page=1>; rel="prev", <https://h/api?page=3>; rel="next", )"
               R"(<https://h/api?page=9>; rel="last")"
            << "https://h/api?page=3";
        // A target is read whole between its angle brackets, so commas inside it do not split it.
        QTest::newRow("commas inside a target do not split it")
            << R"(<https://h/api?not[labels]=a,b&page=2>; rel="next")"
            << "https://h/api?not[labels]=a,b&page=2";
        QTest::newRow("a comma inside a quoted parameter does not end the entry")
            << R"(<https://h/x>; title="a, b"; rel="first", <https://h/y>; rel=next)"
            << "https://h/y";
        // rel may list several relations separated by spaces; next matches in any case but only as
        // a whole word, as the nextpage row shows.
        QTest::newRow("next among several relations, in any case")
            << R"(<https://h/z>; rel="last NEXT")"
            << "https://h/z";
        QTest::newRow("only prev and last")
            << R"(<https://h/a>; rel="prev", <https://h/b>; rel="last")" << QString();
        QTest::newRow("a relation that only contains next")
            << R"(<https://h/a>; rel="nextpage")" << QString();
        // A target without its closing bracket yields nothing.
        QTest::newRow("an unclosed target") << R"(<https://h/a; rel="next")" << QString();
    }
    void theNextLinkOfALinkHeader() {
        QFETCH(QString, header);
        QFETCH(QString, next);
        const auto target = nextLinkTarget(header);
        QCOMPARE(target.value_or(QString()), next);
        // Also asserts that a returned target is never an empty string.
        QCOMPARE(target.has_value(), !next.isEmpty());
    }

    // A count is trimmed, but a sign of either kind makes it unreadable; a negative count column
    // means no value is expected.
    void countHeaders_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("count"); // -1 for none
        QTest::newRow("a plain count") << "1234" << qint64(1234);
        QTest::newRow("spaces around it") << " 7 " << qint64(7);
        QTest::newRow("a billion is read as it is") << "1000000000" << qint64(1'000'000'000);
        QTest::newRow("a negative count") << "-1" << qint64(-1);
        QTest::newRow("a sign") << "+5" << qint64(-1);
        QTest::newRow("not a number") << "many" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // A value past the 64-bit range yields no count rather than a wrapped one.
        QTest::newRow("past 64 bits") << "99999999999999999999" << qint64(-1);
    }
    void countHeaders() {
        QFETCH(QString, value);
        QFETCH(qint64, count);
        const HttpResponse answer = response(200, {{"x-total", value}});
        // Header names match in any case, so X-Total finds x-total; X-Total-Count is a different
        // name and finds nothing.
        QCOMPARE(countHeader(answer, u"X-Total"),
                 count < 0 ? std::optional<qint64>() : std::optional<qint64>(count));
        QVERIFY(!countHeader(answer, u"X-Total-Count"));
    }

    // Only the scheme, the host in any case and the port count, and a written-out default port
    // equals the implied one.
    void sameOriginMeansSchemeHostAndPort_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("another path on the same server")
            << "https://git.example.com/x?page=2" << true;
        QTest::newRow("the default port written out") << "https://git.example.com:443/y" << true;
        QTest::newRow("host names ignore case") << "https://GIT.example.com/y" << true;
        QTest::newRow("another host") << "https://evil.example.com/api" << false;
        QTest::newRow("a subdomain") << "https://a.git.example.com/api" << false;
        QTest::newRow("plain http") << "http://git.example.com/api" << false;
        QTest::newRow("another port") << "https://git.example.com:8443/api" << false;
        // Everything before the @ is user info, so the host compared is the one after it.
        QTest::newRow("user info before another host")
            << "https://git.example.com@evil.example/" << false;
    }
    void sameOriginMeansSchemeHostAndPort() {
        QFETCH(QString, other);
        QFETCH(bool, same);
        QCOMPARE(sameOrigin(QUrl(QStringLiteral("https://git.example.com/api/v4")), QUrl(other)),
                 same);
    }

    // Minutes round up, and a reset at or before now asks to try again now.
    void rateLimitMinutes_data() {
        QTest::addColumn<int>("secondsAway");
        QTest::addColumn<QString>("description");
        QTest::newRow("already past") << -5 << "API rate limit exceeded. Try again now.";
        QTest::newRow("right now") << 0 << "API rate limit exceeded. Try again now.";
        QTest::newRow("30 s rounds up to a minute")
            << 30 << "API rate limit exceeded. Retry in 1 minute.";
        QTest::newRow("60 s is one minute") << 60 << "API rate limit exceeded. Retry in 1 minute.";
        QTest::newRow("61 s is two minutes")
            << 61 << "API rate limit exceeded. Retry in 2 minutes.";
        QTest::newRow("10 minutes") << 600 << "API rate limit exceeded. Retry in 10 minutes.";
    }
    void rateLimitMinutes() {
        QFETCH(int, secondsAway);
        QFETCH(QString, description);
        // The reset is set relative to kNow and described against the same clock, so the minute
        // count is exact.
        const auto error = GitServiceError::rateLimited(kNow.addSecs(secondsAway));
        QCOMPARE(error.description(kNow), description);
    }
};

// Like the retry test, runs every slot under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(ServiceContractTest)
#include "ServiceContractTest.moc"
