/*
 * Tests SnoozeStore, which saves and loads snoozed entries as a versioned JSON file, and
 * SnoozeBook, which holds those entries and changes them through functions that map the stored
 * entries to new ones. A live book also watches the file and emits due when an outside change
 * arrives or a timed snooze ends. init gives each test a fresh folder and a VirtualClock that the
 * tests advance by hand, checking signals right after. EarlyClock wraps that clock to cut the
 * first long sleep short.
 */
#include "state/SnoozeStore.h"
#include "CaptureLogSink.h"
#include "VirtualClock.h"
#include "platform/WatchedFile.h"
#include "state/SnoozeBook.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

// The URL is built from the name, so two entries with the same name share one key. An invalid
// until, the default, means no time limit and is saved as null.
SnoozedEntry entry(const QString &name, const QDateTime &until = {}) {
    return SnoozedEntry{QStringLiteral("https://example.org/o/r/pull/") + name,
                        QStringLiteral("Title ") + name, QStringLiteral("2026-03-01T10:00:00Z"),
                        until};
}

// Keys each entry by its URL, the same key the stored file and update functions use.
SnoozedEntries entries(const QList<SnoozedEntry> &list) {
    SnoozedEntries out;
    for (const SnoozedEntry &e : list)
        out.insert(e.url, e);
    return out;
}

/// Virtual time whose first sleep ends a second early, as a timer on another clock can.
class EarlyClock : public Clock {
public:
    explicit EarlyClock(std::shared_ptr<VirtualClock> time)
        : m_time(std::move(time)) {}
    QDateTime now() const override { return m_time->now(); }
    // std::exchange returns the old flag and clears it, so only the first call can be shortened,
    // and only if it is longer than a second. For example, sleep(3600) becomes 3599, and every
    // later sleep runs in full. A first sleep of one second or less still uses up the flag.
    QCoro::Task<void> sleep(double seconds, CancellationPtr cancellation) override {
        const bool early = std::exchange(m_first, false) && seconds > 1;
        return m_time->sleep(early ? seconds - 1 : seconds, std::move(cancellation));
    }

private:
    std::shared_ptr<VirtualClock> m_time;
    bool m_first = true;
};

// Builds a change for SnoozeBook::update that inserts or replaces e in whatever entries it is
// given, so it works on the file's current contents rather than a snapshot.
std::function<SnoozedEntries(SnoozedEntries)> adding(const SnoozedEntry &e) {
    return [e](SnoozedEntries stored) {
        stored.insert(e.url, e);
        return stored;
    };
}

} // namespace

class SnoozeStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<VirtualClock> m_clock;

    QString path() const { return m_dir->filePath(QStringLiteral("state/quorril/snoozed.json")); }

    void writeFile(const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Returns an empty array when the file cannot be opened, so a missing file compares as empty.
    QByteArray fileBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_shared<VirtualClock>();
    }

    void savedEntriesComeBackInAnotherInstance() {
        const QDateTime until(QDate(2026, 3, 5), QTime(8, 30), Qt::UTC);
        const SnoozedEntries snoozed =
            entries({entry("1"), entry("2", until), SnoozedEntry{"https://h/x", {}, {}, {}}});
        ScopedLogCapture log;
        // save returns nullopt on success and a value on failure, the reverse sense of
        // SeenReviewsStore's bool.
        QCOMPARE(SnoozeStore(path()).save(snoozed), std::nullopt);
        QCOMPARE(SnoozeStore(path()).load(), std::optional(snoozed));
        // Replaced as a whole, nothing left beside it.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
                 QStringList{"snoozed.json"});
        // A timed entry is written as UTC text ending in Z, and an untimed one as null. The entry
        // with only a URL must round-trip with its empty fields intact.
        QVERIFY(fileBytes().contains(R"("until": "2026-03-05T08:30:00Z")"));
        QVERIFY(fileBytes().contains(R"("until": null)"));
        QVERIFY(log->records.isEmpty());
        // A file that does not exist loads as empty entries, not as nullopt.
        QCOMPARE(SnoozeStore(m_dir->filePath("none.json")).load(), std::optional(SnoozedEntries{}));
    }

    void unreadableFileWarnsAndSnoozesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("bytes that are not JSON") << QByteArray("\x00\xff{{", 4);
        QTest::newRow("a JSON array") << QByteArray("[]");
        QTest::newRow("another version") << QByteArray(R"({"version":2,"entries":{}})");
        QTest::newRow("an entry that is text")
            << QByteArray("{\"version\":1,\"entries\":{\"https://h/1\":\"soon\"}}");
        QTest::newRow("a time that is no time")
            << QByteArray("{\"version\":1,\"entries\":{\"https://h/"
                          "1\":{\"title\":\"\",\"updatedAt\":\"\",\"until\":\"soon\"}}}");
        QTest::newRow("a title that is a number")
            << QByteArray("{\"version\":1,\"entries\":{\"https://h/"
                          "1\":{\"title\":3,\"updatedAt\":\"\",\"until\":null}}}");
    }
    void unreadableFileWarnsAndSnoozesNothing() {
        QFETCH(QByteArray, content);
        writeFile(content);
        ScopedLogCapture log;
        QCOMPARE(SnoozeStore(path()).load(), std::nullopt);
        QCOMPARE(log->texts("error", LogLevel::Error),
                 QStringList{"Snoozed entries unreadable, nothing is snoozed until the next "
                             "change: " +
                             path()});

        // The book starts with nothing, and rewrites the file at the first change only.
        SnoozeBook book(SnoozeStore(path()), m_clock, false);
        QVERIFY(book.entries().isEmpty());
        book.update([](SnoozedEntries stored) { return stored; });
        QCOMPARE(fileBytes(), content);
        // The broken content is replaced outright rather than merged: the file then loads with
        // entry 1 alone.
        book.update(adding(entry("1")));
        QCOMPARE(SnoozeStore(path()).load(), std::optional(entries({entry("1")})));
    }

    void unwritableFolderFailsWithAnError() {
        QFile blocker(m_dir->filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScopedLogCapture log;
        // has_value() here means the save failed.
        QVERIFY(SnoozeStore(path()).save(entries({entry("1")})).has_value());
        QCOMPARE(log->texts("error", LogLevel::Error).size(), 1);
    }

    void aChangeStartsFromTheFileAsItIsNow() {
        // The false third argument makes the book not live, so only update reads the file.
        SnoozeBook book(SnoozeStore(path()), m_clock, false);
        book.update(adding(entry("1")));
        // Another program snoozes meanwhile; this book has not seen it yet.
        QVERIFY(!SnoozeStore(path()).save(entries({entry("1"), entry("2")})));
        book.update(adding(entry("3")));
        // Entry 2 appears because update read the file as another program left it before applying
        // the change, rather than starting from the book's own copy.
        QCOMPARE(book.entries(), entries({entry("1"), entry("2"), entry("3")}));
        QCOMPARE(SnoozeStore(path()).load(), std::optional(book.entries()));
    }

    void aLiveBookFollowsTheFile() {
        SnoozeBook book(SnoozeStore(path()), m_clock, true);
        QSignalSpy due(&book, &SnoozeBook::due);
        // Its own writes are no news: the watcher tells of them, the book stays quiet.
        auto *watched = book.findChild<WatchedFile *>();
        QVERIFY(watched);
        QSignalSpy told(watched, &WatchedFile::changed);
        book.update(adding(entry("1")));
        QVERIFY(told.wait(5000));
        QCOMPARE(due.count(), 0);
        // The folder existed only once the first write made it; later writes replace the file.
        QVERIFY(!SnoozeStore(path()).save(entries({entry("1"), entry("2")})));
        // An outside write must refresh the entries and emit due. Saving an empty set does the
        // same and clears the book.
        QTRY_COMPARE_WITH_TIMEOUT(due.count(), 1, 5000);
        QCOMPARE(book.entries(), entries({entry("1"), entry("2")}));
        QVERIFY(!SnoozeStore(path()).save({}));
        QTRY_COMPARE_WITH_TIMEOUT(due.count(), 2, 5000);
        QVERIFY(book.entries().isEmpty());
    }

    // The hour snooze is due 3600 seconds in: after 3599 nothing fires, and the next second fires
    // once. The untimed entry never fires. Once the hour is removed, the week falls due at 604800
    // seconds. The clock already stands at 3600, so advancing 604800 - 3601 = 601199 leaves it one
    // second short, and the final second fires the second due.
    void aLiveBookIsDueWhenTheFirstTimedSnoozeIs() {
        const QDateTime now = m_clock->now();
        SnoozeBook book(SnoozeStore(path()), m_clock, true);
        QSignalSpy due(&book, &SnoozeBook::due);
        book.update(adding(entry("week", now.addDays(7))));
        book.update(adding(entry("hour", now.addSecs(3600))));
        book.update(adding(entry("changes")));
        m_clock->advance(3599);
        QCOMPARE(due.count(), 0);
        m_clock->advance(1);
        QCOMPARE(due.count(), 1);
        // Whoever answers removes it; the week's snooze is next.
        book.update([](SnoozedEntries stored) {
            stored.remove(entry("hour").url);
            return stored;
        });
        m_clock->advance(7 * 86400 - 3601);
        QCOMPARE(due.count(), 1);
        m_clock->advance(1);
        QCOMPARE(due.count(), 2);
    }

    // The first sleep of 3600 is cut to 3599 by EarlyClock, so the book wakes with one second
    // left. Whether it has emitted by then, it must sleep again so that the last second brings
    // exactly one more due.
    void aBookWokenEarlySleepsAgainUntilTheSnoozeIsDue() {
        const QDateTime now = m_clock->now();
        SnoozeBook book(SnoozeStore(path()), std::make_shared<EarlyClock>(m_clock), true);
        QSignalSpy due(&book, &SnoozeBook::due);
        book.update(adding(entry("hour", now.addSecs(3600))));
        m_clock->advance(3599);
        // Woken a second early it may look, but it must not stop waiting.
        const qsizetype early = due.count();
        QVERIFY(early <= 1);
        m_clock->advance(1);
        QCOMPARE(due.count(), early + 1);
    }
};

QTEST_GUILESS_MAIN(SnoozeStoreTest)
#include "SnoozeStoreTest.moc"
