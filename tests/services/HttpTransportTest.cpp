/*
 * Drives NetworkTransport::send directly against a scripted loopback server, or an address that
 * refuses connections, and waits on each task in real time through TaskOutcome. The cases check
 * that any HTTP status comes back as a response, not an error. They check that method, headers,
 * body and a versioned User-Agent reach the server, and that redirects are not followed. Failures
 * without a response must surface as UrlLoadingError with a kind and code: lost connection,
 * timeout, refused port, untrusted certificate, oversized body and cancellation. Each case sets up
 * its own server and transport.
 */
#include "platform/HttpTransport.h"
#include "LoopbackHttpServer.h"
#include "TaskOutcome.h"
#include "Version.h"
#include "platform/UrlLoadingError.h"

#include <QElapsedTimer>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

class HttpTransportTest : public QObject {
    Q_OBJECT

    static HttpRequest get(const QString &url, double timeout = 30.0) {
        HttpRequest request;
        request.url = QUrl(url);
        request.timeoutSeconds = timeout;
        return request;
    }

private Q_SLOTS:
    void anyStatusIsAResponseWithItsHeadersAndBody_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("404 is handed back, not thrown") << 404;
        QTest::newRow("503 is handed back, not thrown") << 503;
    }
    // The transport turns every status into a result, keeps header names in the case they were
    // sent, and passes the query string through unchanged.
    void anyStatusIsAResponseWithItsHeadersAndBody() {
        QFETCH(int, status);
        LoopbackHttpServer server;
        server.enqueue(ScriptedResponse::json(
            status, R"({"a":1})", {{"X-RateLimit-Remaining", "7"}, {"retry-after", "2"}}));
        NetworkTransport transport;
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/x?y=1")), nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const HttpResult &result = *outcome.value();
        QVERIFY(result.response.isHttp);
        QCOMPARE(result.response.statusCode, status);
        QCOMPARE(result.body, QByteArray(R"({"a":1})"));
        QVERIFY(result.response.headers.contains({"X-RateLimit-Remaining", "7"}));
        QVERIFY(result.response.headers.contains({"retry-after", "2"}));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].target, QByteArray("/x?y=1"));
    }

    void sendsMethodHeadersBodyAndUserAgent() {
        LoopbackHttpServer server;
        server.enqueue(ScriptedResponse::json(200, "{}"));
        NetworkTransport transport;
        HttpRequest request = get(server.url("/graphql"));
        request.method = "POST";
        request.setHeader("Authorization", "Bearer secret");
        request.setHeader("Content-Type", "application/json");
        request.body = R"({"query":"q"})";
        TaskOutcome<HttpResult> outcome(transport.send(request, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const RecordedRequest &seen = server.requests().value(0);
        QCOMPARE(seen.method, QByteArray("POST"));
        QCOMPARE(seen.header("Authorization"), QByteArray("Bearer secret"));
        QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
        // The transport adds a User-Agent built from kVersion without being asked.
        QCOMPARE(seen.header("User-Agent"), QByteArray("Quorril/") + kVersion);
        QCOMPARE(seen.body, request.body);
    }

    // A 200 is queued behind the 301, so a followed redirect would show up as a second recorded
    // request.
    void aRedirectIsHandedBackAndNotFollowed() {
        LoopbackHttpServer server;
        ScriptedResponse moved;
        moved.status = 301;
        moved.headers = {{"Location", server.url("/elsewhere").toUtf8()}};
        server.enqueue(moved);
        server.enqueue(ScriptedResponse::json(200, "{}"));
        NetworkTransport transport;
        HttpRequest request = get(server.url("/start"));
        request.setHeader("Authorization", "Bearer secret");
        TaskOutcome<HttpResult> outcome(transport.send(request, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->response.statusCode, 301);
        // Gives a follow-up request time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 1);
    }

    void failuresWithoutAResponseCarryTheirKind_data() {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("expectedCode");
        using Ending = ScriptedResponse::Ending;
        QTest::newRow("closed before answering: connection lost")
            << int(Ending::closeWithoutAnswer) << -1005;
        QTest::newRow("closed in the middle of the body: connection lost")
            << int(Ending::closeMidBody) << -1005;
        QTest::newRow("no answer within the timeout: timed out") << int(Ending::noAnswer) << -1001;
    }
    void failuresWithoutAResponseCarryTheirKind() {
        QFETCH(int, ending);
        QFETCH(int, expectedCode);
        LoopbackHttpServer server;
        // A 4000-byte body leaves room for closeMidBody to cut it off partway.
        ScriptedResponse response = ScriptedResponse::json(200, QByteArray(4000, 'x'));
        response.ending = ScriptedResponse::Ending(ending);
        // Qt sends a request once more when a fresh connection closes before any answer.
        server.enqueue(response);
        // The copy serves that resend, so both attempts end the same way.
        server.enqueue(response);
        NetworkTransport transport;
        // A short timeout only where the server stays silent.
        const double timeout = response.ending == ScriptedResponse::Ending::noAnswer ? 0.3 : 30.0;
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/"), timeout), nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        // Both kinds of close map to -1005. Silence until the timeout maps to -1001.
        QCOMPARE(error->code(), expectedCode);
    }

    // Both limits end a request with the same error, so each row sets the other limit far beyond
    // the wait: only the limit under test can end the request in time. Qt's coarse timers may
    // fire up to 5% early.
    void eachLimitEndsTheRequestItGoverns_data() {
        QTest::addColumn<int>("ending");
        QTest::addColumn<double>("inactivitySeconds");
        QTest::addColumn<double>("totalSeconds");
        QTest::addColumn<int>("earliestMs");
        using Ending = ScriptedResponse::Ending;
        // The total limit of 1 s must fire even though a byte arrives every 50 ms.
        QTest::newRow("a server trickling a byte every 50 ms is cut off by the total limit")
            << int(Ending::trickle) << 60.0 << 1.0 << 900;
        // Trickled bytes keep the 1.5 s inactivity limit from firing, so the 4 s total limit ends
        // the request. If bytes did not restart that limit, the request would end near 1.5 s and
        // fall below the 3600 ms floor.
        QTest::newRow("every trickled byte restarts the inactivity limit")
            << int(Ending::trickle) << 1.5 << 4.0 << 3600;
        // With no bytes at all, the 1 s inactivity limit fires long before the 60 s total.
        QTest::newRow("a server that never answers is cut off by the inactivity limit")
            << int(Ending::noAnswer) << 1.0 << 60.0 << 900;
    }
    void eachLimitEndsTheRequestItGoverns() {
        QFETCH(int, ending);
        QFETCH(double, inactivitySeconds);
        QFETCH(double, totalSeconds);
        QFETCH(int, earliestMs);
        LoopbackHttpServer server;
        // Trickled whole, the body takes 50 s.
        ScriptedResponse response = ScriptedResponse::json(200, QByteArray(1000, 'x'));
        response.ending = ScriptedResponse::Ending(ending);
        // Each of the 1000 body bytes is sent 50 ms apart.
        response.trickleMs = 50;
        server.enqueue(response);
        NetworkTransport transport;
        HttpRequest request = get(server.url("/"), inactivitySeconds);
        request.totalLimitSeconds = totalSeconds;
        QElapsedTimer elapsed;
        elapsed.start();
        TaskOutcome<HttpResult> outcome(transport.send(request, nullptr));
        // Far short of the other limit and of the whole trickle.
        QVERIFY(outcome.waitDone(20'000));
        // The lower bound shows that the expected limit, not an earlier one, ended the request.
        // 900 ms and 3600 ms are 90% of the limits under test.
        QVERIFY2(elapsed.elapsed() >= earliestMs, qPrintable(QString::number(elapsed.elapsed())));
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        // Either limit yields the timedOut kind and code -1001.
        QCOMPARE(error->kind(), UrlLoadingError::Kind::timedOut);
        QCOMPARE(error->code(), -1001);
    }

    void aRefusedPortCannotConnect() {
        NetworkTransport transport;
        TaskOutcome<HttpResult> outcome(transport.send(get(refusedAddress() + "/"), nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), UrlLoadingError::Kind::cannotConnectToHost);
        QCOMPARE(error->code(), -1004);
    }

    void aSelfSignedCertificateIsAnUntrustedServer() {
        LoopbackHttpServer server(selfSignedServerConfiguration());
        server.enqueue(ScriptedResponse::json(200, "{}"));
        NetworkTransport transport;
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/")), nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), UrlLoadingError::Kind::serverCertificateUntrusted);
        QCOMPARE(error->code(), -1202);
        // The handshake fails before any request is sent, so the server records nothing.
        QVERIFY(server.requests().isEmpty());
    }

    void aBodyOverTheCapFails_data() {
        QTest::addColumn<bool>("declared");
        QTest::newRow("announced by Content-Length") << true;
        QTest::newRow("sent without a length until close") << false;
    }
    void aBodyOverTheCapFails() {
        QFETCH(bool, declared);
        LoopbackHttpServer server;
        ScriptedResponse big =
            ScriptedResponse::json(200, QByteArray(NetworkTransport::kMaxBodyBytes + 1, 'x'));
        big.sendLength = declared;
        server.enqueue(big);
        NetworkTransport transport;
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/")), nullptr));
        QVERIFY(outcome.waitDone(30000));
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), UrlLoadingError::Kind::other);
        // The error message names the cap in mebibytes.
        QVERIFY(error->description().contains(u"10 MiB"));
    }

    // A body of exactly kMaxBodyBytes is accepted, so the cap is inclusive.
    void aBodyAtTheCapIsKept() {
        LoopbackHttpServer server;
        server.enqueue(
            ScriptedResponse::json(200, QByteArray(NetworkTransport::kMaxBodyBytes, 'x')));
        NetworkTransport transport;
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/")), nullptr));
        QVERIFY(outcome.waitDone(30000));
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->body.size(), NetworkTransport::kMaxBodyBytes);
    }

    void cancellingInFlightAbortsAtOnce() {
        LoopbackHttpServer server;
        server.enqueue(ScriptedResponse::endingWith(ScriptedResponse::Ending::noAnswer));
        NetworkTransport transport;
        const CancellationPtr cancellation = Cancellation::create();
        TaskOutcome<HttpResult> outcome(transport.send(get(server.url("/")), cancellation));
        // Waits until the server holds the request, so the cancel aborts a live transfer.
        QTRY_COMPARE(server.requests().size(), 1);
        cancellation->cancel();
        // Long before the request's 30 s timeout.
        QVERIFY(outcome.waitDone(5000));
        const auto error = outcome.error<UrlLoadingError>();
        QVERIFY(error);
        // At the transport level a cancellation surfaces as a UrlLoadingError with code -999, not
        // as a CancelledError.
        QCOMPARE(error->code(), -999);
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// lives in this file.
QTEST_GUILESS_MAIN(HttpTransportTest)
#include "HttpTransportTest.moc"
