#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "CaptureLogSink.h"

#include <fcntl.h>
#include <sys/resource.h>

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

    void anEnormousSleepIsStillCancellable() {
        auto cancellation = Cancellation::create();
        QTimer::singleShot(20, cancellation.get(), [cancellation] { cancellation->cancel(); });
        QVERIFY(QCoro::waitFor(sleepReportingCancellation(1e20, cancellation)));
    }

    void withoutTimerDescriptorsASleepStillEnds() {
        test::ScopedLogCapture log;
        // Once before: UBSan checks a call's object with a pipe the first time it sees it.
        Log::category(u"error").error("warm-up");
        log->records.clear();
        QTimer warmUp;
        warmUp.setSingleShot(true);
        warmUp.setTimerType(Qt::PreciseTimer);
        warmUp.start(1);
        warmUp.stop();
        rlimit original{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &original) == 0);
        // The lowest free descriptor number as the limit: no new descriptor can be made.
        int lowestFree = 0;
        while (::fcntl(lowestFree, F_GETFD) != -1)
            ++lowestFree;
        rlimit exhausted = original;
        exhausted.rlim_cur = rlim_t(lowestFree);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &exhausted) == 0);
        const bool cancelled =
            QCoro::waitFor(sleepReportingCancellation(0.02, Cancellation::create()));
        ::setrlimit(RLIMIT_NOFILE, &original);
        QVERIFY(!cancelled);
        QCOMPARE(log->texts(QStringLiteral("error"), LogLevel::Error).size(), 1);
        QVERIFY(log->texts(QStringLiteral("error"), LogLevel::Error)
                    .first()
                    .startsWith(QStringLiteral("Boot-time timer unavailable (")));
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
