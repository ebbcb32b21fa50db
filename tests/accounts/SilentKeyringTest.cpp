// A keyring that takes every call and never answers: each call still ends, at its time limit or
// when cancelled, and the event loop keeps running meanwhile.
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "TaskOutcome.h"
#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"
#include "platform/Errors.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QTest>
#include <QTimer>

#include <atomic>

using namespace quorril;
using namespace quorril::test;

namespace {

/// Takes every call to the Secret Service's bus name and never replies.
class SilentKeyring : public QDBusVirtualObject {
public:
    // introspect reports an empty description. handleMessage returns true, which claims every
    // message sent to any path under the registered root. Because no reply and no error is ever
    // sent back, each caller is left waiting.
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override {
        // Tests read this count before and after they start a vault call, so they know the call
        // has reached the keyring before they cancel it or wait on it.
        ++calls;
        return true;
    }
    std::atomic<int> calls = 0;
};

enum class Operation { read, save, remove };

// Runs one vault operation and drops its value, so the three operations share one Task<bool> type
// in the data-driven test. An error thrown by the awaited call leaves this coroutine before
// co_return, and TaskOutcome records it.
QCoro::Task<bool> perform(Operation operation, const TokenVault &vault, QString key,
                          CancellationPtr cancellation) {
    switch (operation) {
    case Operation::read: {
        auto reading = vault.getTokens({key}, cancellation);
        co_await std::move(reading);
        break;
    }
    case Operation::save: {
        auto saving = vault.saveToken(QStringLiteral("ghp_pending"), key, cancellation);
        co_await std::move(saving);
        break;
    }
    case Operation::remove: {
        auto deleting = vault.deleteToken(key, cancellation);
        co_await std::move(deleting);
        break;
    }
    }
    co_return true;
}

} // namespace

class SilentKeyringTest : public QObject {
    Q_OBJECT

    SilentKeyring m_keyring;

private Q_SLOTS:
    void initTestCase() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        // SubPath registers the object for "/" and every path below it, so a call to any Secret
        // Service object path reaches m_keyring. The bus name is claimed only after this.
        QVERIFY(
            bus.registerVirtualObject(QStringLiteral("/"), &m_keyring, QDBusConnection::SubPath));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.secrets")));
    }

    void aCallWithoutAnswerEndsAtItsTimeLimitWhileTheLoopRuns() {
        ScopedLogCapture cap;
        // A 300 ms limit lets the call time out well inside the 5000 ms that waitDone allows
        // below.
        const TokenVault vault(std::make_shared<LibsecretStore>(std::chrono::milliseconds(300)));
        const QString key = tokenKey(QUuid::createUuid());
        const int callsBefore = m_keyring.calls;
        TaskOutcome<TokenLookups> outcome(vault.getTokens({key}));
        int ticksWhilePending = 0;
        QTimer ticker;
        // Each 10 ms tick that finds the call still pending adds one. A positive count shows the
        // event loop kept dispatching while the keyring stayed silent.
        connect(&ticker, &QTimer::timeout, this, [&] { ticksWhilePending += !outcome.done(); });
        ticker.start(10);
        QVERIFY(outcome.waitDone(5000));

        QVERIFY(m_keyring.calls > callsBefore);
        QVERIFY(ticksWhilePending > 0);
        // A time-out reads as an unavailable token carrying keyring error text, not as a missing
        // token.
        QCOMPARE(outcome.value()->value(key),
                 (TokenLookup{TokenLookup::Outcome::unavailable,
                              {},
                              u"Keyring error: The keyring did not answer in time"_qs}));
        // Exactly one error line is logged, and it carries the numeric timedOut status.
        QCOMPARE(
            cap->texts(u"error"_qs, LogLevel::Error),
            QStringList(u"Keychain: Failed to retrieve token for account %1, status: %2"_qs.arg(
                key, QString::number(SecretStatus::timedOut))));
    }

    void aPendingCallEndsWithCancelledErrorWhenCancelled_data() {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("reading tokens") << Operation::read;
        QTest::newRow("saving a token") << Operation::save;
        QTest::newRow("deleting a token") << Operation::remove;
    }
    void aPendingCallEndsWithCancelledErrorWhenCancelled() {
        QFETCH(Operation, operation);
        ScopedLogCapture cap;
        // The default limit of 25 s: only the cancellation can end the call in time.
        const TokenVault vault(std::make_shared<LibsecretStore>());
        const int callsBefore = m_keyring.calls;
        const auto cancellation = Cancellation::create();
        TaskOutcome<bool> outcome(
            perform(operation, vault, tokenKey(QUuid::createUuid()), cancellation));
        // QTRY_VERIFY runs the event loop until the keyring has received the call. The
        // cancellation therefore hits a call that is already pending, not one that has not
        // started.
        QTRY_VERIFY(m_keyring.calls > callsBefore);
        QVERIFY(!outcome.done());

        cancellation->cancel();
        QVERIFY(outcome.waitDone(5000));
        QVERIFY(outcome.error<CancelledError>());
        // A cancelled call is no keyring failure.
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    // Last: it ends the application's event loop.
    void quittingCancelsAPendingCall() {
        const TokenVault vault(std::make_shared<LibsecretStore>());
        const int callsBefore = m_keyring.calls;
        TaskOutcome<TokenLookups> outcome(vault.getTokens({tokenKey(QUuid::createUuid())}));
        QTRY_VERIFY(m_keyring.calls > callsBefore);

        // The zero-delay timer only fires once exec() has started the loop, so quit() ends the
        // loop that exec() just entered. The pending lookup must then finish with CancelledError.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(outcome.waitDone(5000));
        QVERIFY(outcome.error<CancelledError>());
    }
};

QTEST_GUILESS_MAIN(SilentKeyringTest)
#include "SilentKeyringTest.moc"
