/*
 * Checks the retry rules through data-driven rows: exponential back-off with a random draw scaled
 * into jitter, how a response is sorted into handing back, back-off retry or a rate-limit wait,
 * how waits are read from Retry-After and reset headers, and how URL loading failures map to
 * retryability and user-facing texts. Every case runs against RetryPolicy::defaultPolicy() and the
 * fixed clock kNow, so reset times in headers are written relative to kNow. Each _data slot fills
 * the rows that its same-named slot fetches and checks.
 */
#include "services/RetryPolicy.h"
#include "services/NetworkErrorMapping.h"

#include <QTest>

using namespace quorril;

namespace {
using Headers = QList<std::pair<QString, QString>>;
// Fixed "now" handed to the code under test, so waits derived from absolute reset times come out
// exact.
const QDateTime kNow(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
} // namespace

class RetryPolicyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows imply a 1 s base that doubles with each attempt, jitter of up to 30 % growing
    // linearly with draw over kJitterDrawMax, and a 30 s cap. Example: attempt 2 at half the draw
    // range gives 2.0 × 1.15 = 2.3, and attempt 6 gives 32 s, cut to 30.
    void backoffGrowsWithJitterUpToTheCap_data() {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<quint64>("draw");
        QTest::addColumn<double>("expected");
        QTest::newRow("first back-off without jitter is the base delay") << 1 << quint64(0) << 1.0;
        QTest::newRow("the largest draw adds exactly 30 %") << 1 << kJitterDrawMax << 1.3;
        QTest::newRow("second back-off doubles") << 2 << quint64(0) << 2.0;
        QTest::newRow("half the draw range adds 15 %") << 2 << (kJitterDrawMax / 2) << 2.3;
        QTest::newRow("second back-off at most 2.6 s") << 2 << kJitterDrawMax << 2.6;
        QTest::newRow("sixth back-off is capped at 30 s") << 6 << quint64(0) << 30.0;
    }
    void backoffGrowsWithJitterUpToTheCap() {
        QFETCH(int, attempt);
        QFETCH(quint64, draw);
        QFETCH(double, expected);
        // QCOMPARE compares doubles fuzzily, so results such as 2.3 match despite rounding.
        QCOMPARE(backoffDelay(RetryPolicy::defaultPolicy(), attempt, draw), expected);
    }

    // action is stored as an int so the enum needs no metatype; wait stays 0 in every row except
    // the rateLimitWait rows.
    void classifyResponse_data() {
        QTest::addColumn<bool>("isHttp");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("wait");
        using A = ResponseDecision::Action;
        const Headers none;
        const Headers retryAfter{{QStringLiteral("Retry-After"), QStringLiteral("12")}};
        // With isHttp false, the status and attempt of the row play no part in the expected
        // result.
        QTest::newRow("a response of another protocol is handed back")
            << false << 0 << 1 << none << int(A::handBack) << 0.0;
        QTest::newRow("204 is a success") << true << 204 << 1 << none << int(A::handBack) << 0.0;
        QTest::newRow("422 is permanent") << true << 422 << 1 << none << int(A::handBack) << 0.0;
        QTest::newRow("408 is retried by back-off")
            << true << 408 << 1 << none << int(A::backoffRetry) << 0.0;
        // Attempt 3 is treated as the last one under the default policy, so a retryable 504 is
        // handed back rather than retried.
        QTest::newRow("504 on the last attempt is handed back")
            << true << 504 << 3 << none << int(A::handBack) << 0.0;
        QTest::newRow("429 with Retry-After waits what it says")
            << true << 429 << 2 << retryAfter << int(A::rateLimitWait) << 12.0;
        QTest::newRow("429 with Retry-After on the last attempt is handed back")
            << true << 429 << 3 << retryAfter << int(A::handBack) << 0.0;
        const Headers exhausted{{QStringLiteral("x-ratelimit-remaining"), QStringLiteral("0")}};
        // A 403 with Retry-After is waited on like a 429, a 403 with x-ratelimit-remaining 0 but
        // no reset falls back to back-off, and a bare 403 is final.
        QTest::newRow("403 with Retry-After is a rate limit, not a refusal")
            << true << 403 << 1 << retryAfter << int(A::rateLimitWait) << 12.0;
        QTest::newRow("403 with no requests remaining is retried by back-off")
            << true << 403 << 1 << exhausted << int(A::backoffRetry) << 0.0;
        QTest::newRow("403 with no requests remaining on the last attempt is handed back")
            << true << 403 << 3 << exhausted << int(A::handBack) << 0.0;
        QTest::newRow("plain 403 is permanent")
            << true << 403 << 1 << none << int(A::handBack) << 0.0;
        // Retry-After turns into a wait only for 403 and 429; a 503 keeps its ordinary back-off.
        QTest::newRow("Retry-After on a 503 is ignored")
            << true << 503 << 1 << retryAfter << int(A::backoffRetry) << 0.0;
    }
    void aRateLimitResettingLaterThanAMinuteIsNotWaitedFor_data() {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<int>("action");
        using A = ResponseDecision::Action;
        // The reset header holds absolute epoch seconds, here an hour after kNow, whereas
        // Retry-After counts seconds from now.
        const QString in = QString::number(kNow.toSecsSinceEpoch() + 3600);
        QTest::newRow("Retry-After of an hour")
            << Headers{{"Retry-After", "3600"}} << int(A::handBack);
        QTest::newRow("a reset an hour off")
            << Headers{{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset", in}}
            << int(A::handBack);
        // Exactly 60 s is still waited for, so the one-minute limit includes its bound.
        QTest::newRow("Retry-After of a minute is still waited for")
            << Headers{{"Retry-After", "60"}} << int(A::rateLimitWait);
    }
    void aRateLimitResettingLaterThanAMinuteIsNotWaitedFor() {
        QFETCH(Headers, headers);
        QFETCH(int, action);
        // For each header set, 403 and 429 must give the same decision on attempt 1.
        for (const int status : {403, 429}) {
            const HttpResponse response{true, status, headers};
            QCOMPARE(int(quorril::classifyResponse(response, 1, RetryPolicy::defaultPolicy(), kNow)
                             .action),
                     action);
        }
    }

    void classifyResponse() {
        QFETCH(bool, isHttp);
        QFETCH(int, status);
        QFETCH(int, attempt);
        QFETCH(Headers, headers);
        QFETCH(int, action);
        QFETCH(double, wait);
        const HttpResponse response{isHttp, status, headers};
        const ResponseDecision decision =
            quorril::classifyResponse(response, attempt, RetryPolicy::defaultPolicy(), kNow);
        QCOMPARE(int(decision.action), action);
        QCOMPARE(decision.wait, wait);
    }

    void parseRetryAfter_data() {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<double>("expected"); // −1: nothing
        const QString in20s = QString::number(kNow.toSecsSinceEpoch() + 20);
        QTest::newRow("Retry-After in seconds") << Headers{{"Retry-After", "120"}} << 120.0;
        QTest::newRow("lower-case retry-after, as HTTP/2 sends it")
            << Headers{{"retry-after", "7"}} << 7.0;
        QTest::newRow("fractional seconds") << Headers{{"Retry-After", "0.5"}} << 0.5;
        // Leading whitespace makes the value unreadable instead of being trimmed.
        QTest::newRow("a leading space does not read") << Headers{{"Retry-After", " 5"}} << -1.0;
        QTest::newRow("nan is no number of seconds") << Headers{{"Retry-After", "nan"}} << -1.0;
        // An unusable Retry-After does not end the search: X-RateLimit-Reset, 20 s after kNow,
        // then supplies the wait.
        QTest::newRow("an infinite wait falls through to the reset time")
            << Headers{{"Retry-After", "-inf"}, {"X-RateLimit-Reset", in20s}} << 20.0;
        QTest::newRow("an infinite reset is no reset")
            << Headers{{"x-ratelimit-reset", "inf"}} << -1.0;
        // An HTTP date in Retry-After does not count as seconds, so the reset header decides here
        // too.
        QTest::newRow("an HTTP date falls through to the reset time")
            << Headers{{"Retry-After", "Wed, 04 Mar 2026 12:00:20 GMT"},
                       {"X-RateLimit-Reset", in20s}}
            << 20.0;
        // ratelimit-reset without the x- prefix is also read as epoch seconds.
        QTest::newRow("a reset 20 s ahead waits 20 s")
            << Headers{{"ratelimit-reset", in20s}} << 20.0;
        // A reset of 1000 epoch seconds lies long before kNow; the wait is floored at one second
        // rather than turning zero or negative.
        QTest::newRow("a reset already past waits one second")
            << Headers{{"x-ratelimit-reset", "1000"}} << 1.0;
        QTest::newRow("a rate-limit header not ending in reset is no reset")
            << Headers{{"x-ratelimit-remaining", "0"}} << -1.0;
        QTest::newRow("no such header") << Headers{{"Content-Type", "application/json"}} << -1.0;
    }
    void parseRetryAfter() {
        QFETCH(Headers, headers);
        QFETCH(double, expected);
        // Status 429 is fixed for every row, so only the headers vary.
        const auto seconds = quorril::parseRetryAfter(HttpResponse{true, 429, headers}, kNow);
        QCOMPARE(seconds.value_or(-1.0), expected);
    }

    // Several kinds share one text, while retryability can differ within a text, as cannotFindHost
    // and dnsLookupFailed show.
    void networkFailuresMapToErrorsWithTheirTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("retryable");
        QTest::addColumn<QString>("description");
        using K = UrlLoadingError::Kind;
        const QString noInternet = "No internet connection. Check your network settings.";
        const QString dns = "Cannot reach server. Check your DNS or network settings.";
        const QString connection = "Connection failed. The server may be unreachable.";
        const QString ssl = "SSL/TLS error. Check your network security settings.";
        QTest::newRow("not connected (-1009)")
            << int(K::notConnectedToInternet) << true << noInternet;
        QTest::newRow("roaming off (-1018)")
            << int(K::internationalRoamingOff) << true << noInternet;
        QTest::newRow("call active (-1019)") << int(K::callIsActive) << true << noInternet;
        QTest::newRow("data not allowed (-1020)") << int(K::dataNotAllowed) << true << noInternet;
        QTest::newRow("timed out (-1001)")
            << int(K::timedOut) << true
            << QStringLiteral("Request timed out. Check your connection or try again.");
        // Shares the DNS text with dnsLookupFailed, but only dnsLookupFailed is retried.
        QTest::newRow("cannot find host (-1003) is not retried")
            << int(K::cannotFindHost) << false << dns;
        QTest::newRow("DNS lookup failed (-1006)") << int(K::dnsLookupFailed) << true << dns;
        QTest::newRow("cannot connect (-1004)")
            << int(K::cannotConnectToHost) << true << connection;
        QTest::newRow("connection lost (-1005)")
            << int(K::networkConnectionLost) << true << connection;
        // None of the three SSL kinds is retried.
        QTest::newRow("secure connection failed (-1200)")
            << int(K::secureConnectionFailed) << false << ssl;
        QTest::newRow("untrusted certificate (-1202)")
            << int(K::serverCertificateUntrusted) << false << ssl;
        QTest::newRow("client certificate required (-1206)")
            << int(K::clientCertificateRequired) << false << ssl;
        // Only kind other shows the error's own message, here "boom", after the "Network error: "
        // prefix.
        QTest::newRow("anything else carries its own text")
            << int(K::other) << false << QStringLiteral("Network error: boom");
    }
    void networkFailuresMapToErrorsWithTheirTexts() {
        QFETCH(int, kind);
        QFETCH(bool, retryable);
        QFETCH(QString, description);
        // Every error gets the message "boom", so a text that shows it proves the message was
        // used.
        const UrlLoadingError error(UrlLoadingError::Kind(kind), QStringLiteral("boom"));
        QCOMPARE(isRetryableNetworkError(error), retryable);
        QCOMPARE(mapNetworkError(error).description(), description);
    }
};

// Runs every private slot under a QCoreApplication rather than a GUI application.
QTEST_GUILESS_MAIN(RetryPolicyTest)
#include "RetryPolicyTest.moc"
