#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace quorril;

namespace {
/// Sleeps and reports whether the sleep was cancelled.
QCoro::Task<bool> sleepReportingCancellation(double seconds, CancellationPtr cancellation) {
    try {
        co_await SystemClock::shared()->sleep(seconds, cancellation);
    } catch (const CancelledError &) {
        co_return true;
    }
    co_return false;
}
} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sleepEndsAfterItsDuration() {
        QElapsedTimer elapsed;
        elapsed.start();
        const bool cancelled =
            QCoro::waitFor(sleepReportingCancellation(0.05, Cancellation::create()));
        QVERIFY(!cancelled);
        QVERIFY(elapsed.elapsed() >= 45);
    }

    void cancellingEndsASleepAtOnce() {
        auto cancellation = Cancellation::create();
        QTimer::singleShot(20, cancellation.get(), [cancellation] { cancellation->cancel(); });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(QCoro::waitFor(sleepReportingCancellation(60, cancellation)));
        QVERIFY(elapsed.elapsed() < 10'000);
    }

    void aCancelledTokenRefusesToSleep() {
        auto cancellation = Cancellation::create();
        cancellation->cancel();
        QVERIFY(QCoro::waitFor(sleepReportingCancellation(60, cancellation)));
    }

    void childCancellationFollowsItsParent() {
        auto parent = Cancellation::create();
        auto child = Cancellation::childOf(parent);
        auto sibling = Cancellation::childOf(parent);
        child->cancel();
        QVERIFY(!parent->isCancelled());
        QVERIFY(!sibling->isCancelled());
        parent->cancel();
        QVERIFY(sibling->isCancelled());
        QVERIFY(Cancellation::childOf(parent)->isCancelled());
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "ClockTest.moc"
