/*
 * Checks the printf-style log formatter and the per-category logger. The table rows feed
 * formatLogLine a format and a list of LogArg values. The other tests log through Log::category
 * while a ScopedLogCapture records each line's subsystem, category, level and text. The debug
 * switch is process-wide, so the test that depends on it sets it both ways itself.
 */
#include "platform/Log.h"
#include "CaptureLogSink.h"

#include <QTest>

using namespace quorril;
using namespace quorril::test;

// The QList<LogArg> column in formats_data can only be stored and fetched once the type is
// declared to Qt's meta-type system.
Q_DECLARE_METATYPE(QList<quorril::LogArg>)

class LogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<LogArg>>("args");
        QTest::addColumn<QString>("expected");
        // Arguments are taken left to right: the string fills %s, then the two qint64 values fill
        // the two %ld.
        QTest::newRow("text and 64-bit integers")
            << "%s: Rate limit %ld/%ld"
            << QList<LogArg>{QStringLiteral("GitHub"), qint64(4999), qint64(5000)}
            << "GitHub: Rate limit 4999/5000";
        QTest::newRow("negative integer")
            << "Network error (%ld)" << QList<LogArg>{qint64(-1001)} << "Network error (-1001)";
        // %{bool}d prints a boolean as the words true and false, not as 1 and 0.
        QTest::newRow("Boolean prints as a word")
            << "Demo mode %{bool}d, drafts %{bool}d" << QList<LogArg>{true, false}
            << "Demo mode true, drafts false";
        QTest::newRow("plain %f has six decimals")
            << "Starting refresh timer with interval: %fs" << QList<LogArg>{300.0}
            << "Starting refresh timer with interval: 300.000000s";
        QTest::newRow("%.1f rounds to one decimal")
            << "wait %.1fs" << QList<LogArg>{1.2345} << "wait 1.2s";
        // A qint64 argument is accepted by %d as well as by %ld.
        QTest::newRow("32-bit %d")
            << "status %d" << QList<LogArg>{qint64(-25300)} << "status -25300";
        QTest::newRow("literal percent") << "100%% done" << QList<LogArg>{} << "100% done";
        // With no argument left, the placeholder expands to nothing, so both spaces around it
        // remain.
        QTest::newRow("missing argument prints nothing") << "a %s b" << QList<LogArg>{} << "a  b";
        // An unknown conversion is copied unchanged and uses up no argument, so "x" still goes to
        // %s.
        QTest::newRow("unknown placeholder stays")
            << "%q %s" << QList<LogArg>{QStringLiteral("x")} << "%q x";
    }
    void formats() {
        QFETCH(QString, format);
        QFETCH(QList<LogArg>, args);
        QFETCH(QString, expected);
        QCOMPARE(formatLogLine(format, args), expected);
    }

    void categoriesCarrySubsystemAndLevel() {
        ScopedLogCapture capture;
        // The level methods take plain integers and C strings directly; -1003 arrives in the text
        // as %ld prints it.
        Log::category(u"network")
            .error("Network error (%ld) not retryable or max attempts reached", -1003);
        Log::category(u"app").log("Quorril app launching - version %s", "1.0");
        Log::category(u"refresh").info("Refresh cancelled");
        QCOMPARE(capture->records.size(), 3);
        QCOMPARE(
            capture->records[0],
            (LogRecord{
                QStringLiteral("org.quorril.Quorril"), QStringLiteral("network"), LogLevel::Error,
                QStringLiteral("Network error (-1003) not retryable or max attempts reached")}));
        // log() without a level name records LogLevel::Default rather than Info.
        QCOMPARE(capture->records[1].level, LogLevel::Default);
        QCOMPARE(capture->records[2].category, QStringLiteral("refresh"));
        // Comparing addresses shows that asking for the same name twice yields one shared object.
        QCOMPARE(&Log::category(u"network"), &Log::category(u"network"));
    }

    void debugLinesAreDroppedUnlessEnabled() {
        ScopedLogCapture capture;
        // Set explicitly in both directions, so the result does not depend on the switch's earlier
        // state.
        Log::setDebugEnabled(false);
        Log::category(u"network").debug("Filtered drafts: %ld -> %ld", 5, 4);
        QVERIFY(capture->records.isEmpty());
        Log::setDebugEnabled(true);
        Log::category(u"network").debug("Filtered drafts: %ld -> %ld", 5, 4);
        // texts() keeps only lines of the given category and level, so the single entry shows that
        // only the second call was recorded.
        QCOMPARE(capture->texts(QStringLiteral("network"), LogLevel::Debug),
                 QStringList{QStringLiteral("Filtered drafts: 5 -> 4")});
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "LogTest.moc"
