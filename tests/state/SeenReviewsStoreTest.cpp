/*
 * Checks SeenReviewsStore, which saves and loads per-account seen results as a JSON file keyed by
 * account UUID. init gives every test a fresh temporary folder, and the store's file sits two
 * folders deep inside it, so save must create the missing folders. Saves are read back through a
 * second instance to prove they reach the disk. Malformed content must load as nullopt with
 * exactly one error. A blocked folder must make save return false. ScopedLogCapture collects log
 * records so tests can assert on what was, or was not, logged.
 */
#include "state/SeenReviewsStore.h"
#include "CaptureLogSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

class SeenReviewsStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path() const { return m_dir->filePath(QStringLiteral("state/quorril/seen.json")); }

    // Used by tests that write raw bytes without going through save, so it creates the folders
    // itself first.
    void writeFile(const QByteArray &bytes) {
        QDir().mkpath(m_dir->filePath(QStringLiteral("state/quorril")));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    // QtTest calls init before every test function and every data row. Replacing the pointer
    // destroys the previous QTemporaryDir, which deletes its folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // "HOME" in the expected paths is a placeholder, swapped for QDir::homePath() before
    // comparing. A relative value must fall back to the home default as if unset.
    void standardPathFollowsXdgStateHome_data() {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an absolute XDG_STATE_HOME is used")
            << QByteArray("/srv/state") << "/srv/state/quorril/seen-review-requests.json";
        QTest::newRow("an unset XDG_STATE_HOME means ~/.local/state")
            << QByteArray() << "HOME/.local/state/quorril/seen-review-requests.json";
        QTest::newRow("a relative XDG_STATE_HOME is ignored")
            << QByteArray("state") << "HOME/.local/state/quorril/seen-review-requests.json";
    }
    void standardPathFollowsXdgStateHome() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        // The variable is restored before QCOMPARE, so a failing row cannot leave a changed
        // environment for later rows.
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        const QString path = SeenReviewsStore::standardFilePath();
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(path, expected.replace(QStringLiteral("HOME"), QDir::homePath()));
    }

    // The three results cover out-of-order labels, an empty result, and a cut-off result carrying
    // a UTC time. Together they check that ordering and the time both survive the round trip.
    void savedResultsComeBackInAnotherInstance() {
        // Labels out of order: they must come back as given, not sorted.
        const SeenResults results{
            {QUuid::createUuid(),
             SeenResult{{true, {"wontfix", "bug", "needs-design"}}, {"PR_1", "PR_2"}, false, {}}},
            {QUuid::createUuid(), SeenResult{{false, {}}, {}, false, {}}},
            // A cut-off result keeps the time it was read, which later decisions look back to.
            {QUuid::createUuid(), SeenResult{{false, {}},
                                             {"PR_3"},
                                             true,
                                             QDateTime(QDate(2026, 3, 1), QTime(10, 30), Qt::UTC)}},
        };
        ScopedLogCapture log;
        QVERIFY(SeenReviewsStore(path()).save(results));
        // A separate instance loads the file, so the equality cannot come from state held in
        // memory by the one that saved.
        QCOMPARE(SeenReviewsStore(path()).load(), std::optional(results));
        QVERIFY(QFile::exists(path()));
        // Replaced as a whole, nothing left beside it.
        QCOMPARE(QDir(m_dir->filePath(QStringLiteral("state/quorril"))).entryList(QDir::Files),
                 QStringList{"seen.json"});
        // A successful save and load must log nothing at all.
        QVERIFY(log->records.isEmpty());
    }

    void noFileReadsEmptyWithoutComplaint() {
        ScopedLogCapture log;
        // A missing file loads as an empty set rather than nullopt, which keeps "never saved"
        // apart from "unreadable".
        QCOMPARE(SeenReviewsStore(path()).load(), std::optional(SeenResults{}));
        QVERIFY(log->records.isEmpty());
    }

    void unreadableFileLogsOneErrorAndReadsNone_data() {
        QTest::addColumn<QByteArray>("content");
        // A valid UUID key with %1 standing for the account body. The rows built from it fail only
        // because of what replaces %1.
        const QByteArray entry =
            R"({"version":1,"accounts":{"9b2c1e4e-1111-4a5b-8c9d-0123456789ab":%1}})";
        QTest::newRow("bytes that are not JSON") << QByteArray("\x00\xff{{", 4);
        QTest::newRow("a JSON array") << QByteArray("[]");
        QTest::newRow("a version of another kind") << QByteArray(R"({"version":2,"accounts":{}})");
        QTest::newRow("an account key that is no id")
            << QByteArray(R"({"version":1,"accounts":{"work":{"filterDrafts":false,)"
                          R"("excludedLabels":[],"ids":[]}}})");
        QTest::newRow("ids that are numbers") << QByteArray(entry).replace(
            "%1", R"({"filterDrafts":false,"excludedLabels":[],"ids":[1,2]})");
        QTest::newRow("a filter flag that is text") << QByteArray(entry).replace(
            "%1", R"({"filterDrafts":"no","excludedLabels":[],"ids":[]})");
    }
    void unreadableFileLogsOneErrorAndReadsNone() {
        QFETCH(QByteArray, content);
        writeFile(content);
        ScopedLogCapture log;
        QCOMPARE(SeenReviewsStore(path()).load(), std::nullopt);
        // Each kind of bad content gives the same single error text, ending in the file's path.
        QCOMPARE(log->texts("error", LogLevel::Error),
                 QStringList{"Remembered review requests unreadable, next refresh notifies "
                             "nothing: " +
                             path()});
    }

    // A plain file named "state" takes the place the folder chain needs, so the folders cannot be
    // created and the save must fail with exactly one error.
    void unwritableFolderFailsWithAnError() {
        // A file where the folder should be.
        QFile blocker(m_dir->filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScopedLogCapture log;
        QVERIFY(!SeenReviewsStore(path()).save({}));
        QCOMPARE(log->texts("error", LogLevel::Error).size(), 1);
    }
};

QTEST_GUILESS_MAIN(SeenReviewsStoreTest)
#include "SeenReviewsStoreTest.moc"
