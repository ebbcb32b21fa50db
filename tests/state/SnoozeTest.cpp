/*
 * Checks the snooze rules through table-driven Qt tests at one fixed clock: which listed pull
 * requests applySnoozes hides or wakes, how the first listing and snoozeEntry record the title and
 * updatedAt that later steps compare against, when dropNoLongerAwaited forgets an entry depending
 * on which accounts answered in full, which texts parseSnoozeDuration accepts, and the order
 * snoozedInOrder returns. The helpers build pull requests and entries whose address ends in their
 * name. That lets names() turn either kind back into comparable name lists.
 */
#include "state/Snooze.h"

#include <QTest>

using namespace quorril;
using namespace std::chrono_literals;

namespace {

// Every call is passed this instant, so untilTime offsets in seconds decide due or not without
// reading the real clock.
const QDateTime kNow(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

// names() on entries recovers the name as the last '/' section of this address, so a name must not
// contain '/'.
QString address(const QString &name) {
    return QStringLiteral("https://example.org/o/r/pull/") + name;
}

// The default updatedAt equals the one untilChange records, so an unchanged pr and an untilChange
// entry for the same name match.
PullRequest pr(const QString &name, const QString &updatedAt = "2026-03-01T10:00:00Z") {
    return PullRequest(PullRequest::Fields{name,
                                           1,
                                           QStringLiteral("Title ") + name,
                                           address(name),
                                           QStringLiteral("open"),
                                           false,
                                           User{"me"},
                                           QStringLiteral("2026-03-01T09:00:00Z"),
                                           updatedAt,
                                           {}});
}

/// Snoozed until it changes, with the `updatedAt` it was snoozed with ("" when never seen).
SnoozedEntry untilChange(const QString &name, const QString &updatedAt = "2026-03-01T10:00:00Z") {
    // An empty updatedAt also leaves the title empty, modelling an entry made from an address
    // alone before any listing supplied its title.
    return SnoozedEntry{
        address(name), updatedAt.isEmpty() ? QString() : "Title " + name, updatedAt, {}};
}

// until is kNow plus the offset: a negative offset is already due, zero falls exactly on kNow, and
// a positive one is still pending.
SnoozedEntry untilTime(const QString &name, qint64 secondsFromNow) {
    return SnoozedEntry{address(name), "Title " + name, QStringLiteral("2026-03-01T10:00:00Z"),
                        kNow.addSecs(secondsFromNow)};
}

// Keyed by url, the key the code under test looks entries up with, as snoozed.value(address(...))
// below shows.
SnoozedEntries entries(const QList<SnoozedEntry> &list) {
    SnoozedEntries out;
    for (const SnoozedEntry &e : list)
        out.insert(e.url, e);
    return out;
}

// Ids in list order, so the shown expectations also check that listed order is kept and that woken
// entries return in place.
QStringList names(const QList<PullRequest> &list) {
    QStringList out;
    for (const PullRequest &p : list)
        out << p.id();
    return out;
}

// No stillSnoozed expectation holds more than one name, so the container's iteration order never
// changes the comparison.
QStringList names(const SnoozedEntries &snoozed) {
    QStringList out;
    for (const SnoozedEntry &e : snoozed)
        out << e.url.section(u'/', -1);
    return out;
}

// Gives accounts 1 and 2 repeatable ids, so KeptResults and AccountFetch values built separately
// refer to the same account.
ProviderAccount account(int n) {
    return ProviderAccount{QUuid(QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(n)),
                           GitProvider::github, QStringLiteral("A%1").arg(n), QString(), true};
}

} // namespace

class SnoozeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the entries snoozed before one step, the pull requests listed, and the names
    // expected shown and still snoozed afterwards.
    void snoozeStep_data() {
        QTest::addColumn<QList<SnoozedEntry>>("snoozed");
        QTest::addColumn<QList<PullRequest>>("listed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("stillSnoozed");

        // All three carry the default updatedAt, so a snooze on any of them sees no change.
        const QList<PullRequest> abc{pr("a"), pr("b"), pr("c")};
        QTest::newRow("nothing snoozed shows everything")
            << QList<SnoozedEntry>{} << abc << QStringList{"a", "b", "c"} << QStringList{};
        QTest::newRow("an entry snoozed until it changes is hidden while it does not")
            << QList<SnoozedEntry>{untilChange("b")} << abc << QStringList{"a", "c"}
            << QStringList{"b"};
        // The offset form names the same instant as the stored UTC text, so b stays hidden only if
        // updatedAt is compared as an instant, not as a string.
        QTest::newRow("the same instant written otherwise is no change")
            << QList<SnoozedEntry>{untilChange("b", "2026-03-01T11:00:00+01:00")} << abc
            << QStringList{"a", "c"} << QStringList{"b"};
        // b's entry leaves the snoozed set and b reappears between a and c.
        QTest::newRow("a changed updatedAt wakes it in place")
            << QList<SnoozedEntry>{untilChange("b")}
            << QList<PullRequest>{pr("a"), pr("b", "2026-03-02T08:00:00Z"), pr("c")}
            << QStringList{"a", "b", "c"} << QStringList{};
        // until lies 60 seconds after kNow, so the newer updatedAt does not wake b yet.
        QTest::newRow("a timed snooze ignores changes until its time")
            << QList<SnoozedEntry>{untilTime("b", 60)}
            << QList<PullRequest>{pr("a"), pr("b", "2026-03-02T08:00:00Z"), pr("c")}
            << QStringList{"a", "c"} << QStringList{"b"};
        QTest::newRow("a timed snooze wakes when its time has come")
            << QList<SnoozedEntry>{untilTime("b", 0)} << abc << QStringList{"a", "b", "c"}
            << QStringList{};
        // x fell due 5 seconds before kNow and goes although nothing lists it; y, due 5 seconds
        // after, stays.
        QTest::newRow("a due timed snooze goes even when nothing lists it")
            << QList<SnoozedEntry>{untilTime("x", -5), untilTime("y", 5)} << abc
            << QStringList{"a", "b", "c"} << QStringList{"y"};
        // Without a recorded updatedAt the unlisted entry cannot count as changed, so it is kept
        // and matches nothing in the list.
        QTest::newRow("an address never listed stays snoozed and hides nothing")
            << QList<SnoozedEntry>{untilChange("x", "")} << abc << QStringList{"a", "b", "c"}
            << QStringList{"x"};
        // A listed a with no recorded updatedAt stays hidden rather than counting as changed.
        QTest::newRow("snoozed on the command line, it is hidden once listed")
            << QList<SnoozedEntry>{untilChange("a", "")} << abc << QStringList{"b", "c"}
            << QStringList{"a"};
    }

    void snoozeStep() {
        QFETCH(QList<SnoozedEntry>, snoozed);
        QFETCH(QList<PullRequest>, listed);
        // The step returns both the visible list and the entries to keep, each checked against its
        // own column.
        const SnoozeStep step = applySnoozes(entries(snoozed), listed, kNow);
        QTEST(names(step.shown), "shown");
        QTEST(names(step.snoozed), "stillSnoozed");
    }

    void firstListingTeachesTitleAndBaseline() {
        // Snoozed by address alone: the first list it appears in sets what "changed" means.
        const SnoozeStep first =
            applySnoozes(entries({untilChange("a", "")}), {pr("a", "2026-03-03T00:00:00Z")}, kNow);
        QCOMPARE(first.snoozed.value(address("a")).title, QStringLiteral("Title a"));
        QCOMPARE(first.snoozed.value(address("a")).updatedAt,
                 QStringLiteral("2026-03-03T00:00:00Z"));
        // Same updatedAt as the baseline just learned: still hidden.
        QVERIFY(
            applySnoozes(first.snoozed, {pr("a", "2026-03-03T00:00:00Z")}, kNow).shown.isEmpty());
        // Five minutes later in updatedAt counts as a change and wakes it.
        QCOMPARE(names(applySnoozes(first.snoozed, {pr("a", "2026-03-03T00:05:00Z")}, kNow).shown),
                 QStringList{"a"});
    }

    void snoozingRecordsWhatItWillCompareWith() {
        const QList<PullRequest> listed{pr("a", "2026-03-03T00:00:00Z")};
        // With no duration, the entry copies title and updatedAt from the listed pull request at
        // that address and leaves until invalid.
        const SnoozedEntries byHand = snoozeEntry({}, address("a"), std::nullopt, kNow, listed);
        QCOMPARE(byHand.value(address("a")),
                 (SnoozedEntry{address("a"), "Title a", "2026-03-03T00:00:00Z", {}}));

        // The listing is empty this time, yet the title recorded before is kept and only until
        // moves to one day after kNow.
        const SnoozedEntries forADay = snoozeEntry(byHand, address("a"), kSnoozeDay, kNow, {});
        QCOMPARE(forADay.value(address("a")).until, kNow.addDays(1));
        QCOMPARE(forADay.value(address("a")).title, QStringLiteral("Title a"));

        // An address absent from the listing gets an empty title and updatedAt; only until, seven
        // days on, is set.
        const SnoozedEntries unknown = snoozeEntry({}, address("z"), kSnoozeWeek, kNow, listed);
        QCOMPARE(unknown.value(address("z")),
                 (SnoozedEntry{address("z"), QString(), QString(), kNow.addDays(7)}));
        // The earliest until among timed entries wins, 30 seconds before 90; the untilChange
        // entry, whose until is invalid, takes no part.
        QCOMPARE(
            nextSnoozeWake(entries({untilChange("a"), untilTime("b", 90), untilTime("c", 30)})),
            kNow.addSecs(30));
        // With no timed entry the result is an invalid QDateTime.
        QVERIFY(!nextSnoozeWake(entries({untilChange("a")})).isValid());
    }

    // Each row says which accounts' kept results listed x, which accounts were just read in full
    // or cut short, and whether x is listed now; kept says whether the untilChange entry for x
    // survives.
    void droppedWhenItsAccountNoLongerListsIt_data() {
        QTest::addColumn<QList<int>>("listedBefore"); // accounts whose kept result listed "x"
        QTest::addColumn<QList<int>>("readInFull");
        QTest::addColumn<QList<int>>("readTruncated");
        QTest::addColumn<bool>("listedNow");
        QTest::addColumn<bool>("kept");

        // Account 1 listed x before and has now answered in full without it, so x is dropped.
        QTest::newRow("its account answered without it")
            << QList<int>{1} << QList<int>{1, 2} << QList<int>{} << false << false;
        // Account 1 was not read this time, so its silence proves nothing and x is kept.
        QTest::newRow("its account failed, another answered")
            << QList<int>{1} << QList<int>{2} << QList<int>{} << false << true;
        // Account 1 was read but truncated, which likewise keeps x.
        QTest::newRow("its account stopped at the cap")
            << QList<int>{1} << QList<int>{2} << QList<int>{1} << false << true;
        QTest::newRow("still listed")
            << QList<int>{1} << QList<int>{1, 2} << QList<int>{} << true << true;
        // No account ever listed x and both answered in full, so it is dropped.
        QTest::newRow("never listed, every account answered in full")
            << QList<int>{} << QList<int>{1, 2} << QList<int>{} << false << false;
        // One account went unread, which keeps an entry that no account claims.
        QTest::newRow("never listed, one account failed")
            << QList<int>{} << QList<int>{1} << QList<int>{} << false << true;
    }

    void droppedWhenItsAccountNoLongerListsIt() {
        QFETCH(QList<int>, listedBefore);
        QFETCH(QList<int>, readInFull);
        QFETCH(QList<int>, readTruncated);
        QFETCH(bool, listedNow);
        const QList<ProviderAccount> enabled{account(1), account(2)};
        KeptResults before;
        // Each account's kept result lists either x or y, depending on listedBefore.
        for (int n : {1, 2})
            before.insert(account(n).id,
                          KeptResult{account(n),
                                     listedBefore.contains(n) ? QList{pr("x")} : QList{pr("y")},
                                     kNow});
        // The fresh fetches never list x; only the truncation flag and which accounts appear
        // differ between rows.
        QList<AccountFetch> read;
        for (int n : readInFull)
            read.append(AccountFetch{account(n).id, {pr("y")}, false, kNow});
        for (int n : readTruncated)
            read.append(AccountFetch{account(n).id, {pr("y")}, true, kNow});
        const QList<PullRequest> listed =
            listedNow ? QList<PullRequest>{pr("x"), pr("y")} : QList<PullRequest>{pr("y")};
        const SnoozedEntries after =
            dropNoLongerAwaited(entries({untilChange("x")}), listed, enabled, before, read);
        QTEST(after.contains(address("x")), "kept");
    }

    void durations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds"); // 0: refused

        // Accepted text is a positive whole count and one lower-case unit m, h, d or w; for
        // example 2h is 2 × 3600 = 7200 seconds.
        QTest::newRow("minutes") << "30m" << qint64(1800);
        QTest::newRow("hours") << "2h" << qint64(7200);
        QTest::newRow("a day") << "1d" << qint64(86400);
        QTest::newRow("a week") << "1w" << qint64(604800);
        // 365d, 31536000 seconds, is the longest accepted; 366d and 53w (371 days) exceed it.
        QTest::newRow("a whole year") << "365d" << qint64(365 * 86400);
        QTest::newRow("over a year") << "366d" << qint64(0);
        QTest::newRow("53 weeks are over a year") << "53w" << qint64(0);
        // The product of count and unit would not fit, and the text must be refused rather than
        // wrap to a small value.
        QTest::newRow("a huge count does not overflow") << "999999999w" << qint64(0);
        QTest::newRow("zero") << "0h" << qint64(0);
        QTest::newRow("negative") << "-1d" << qint64(0);
        QTest::newRow("no unit") << "12" << qint64(0);
        QTest::newRow("unknown unit") << "1y" << qint64(0);
        QTest::newRow("two units") << "1d2h" << qint64(0);
        QTest::newRow("a fraction") << "1.5d" << qint64(0);
        QTest::newRow("upper case") << "1D" << qint64(0);
        QTest::newRow("blank") << "" << qint64(0);
    }

    void durations() {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        const auto parsed = parseSnoozeDuration(text);
        // A zero in the column means refused, so has_value must be false exactly then; count() is
        // compared in seconds.
        QCOMPARE(parsed.has_value(), seconds != 0);
        if (parsed)
            QCOMPARE(parsed->count(), seconds);
    }

    // Entries with a title come first in title order; those with an empty title follow, w before x
    // although x was given first.
    void listsByTitleWithUnknownTitlesLast() {
        const SnoozedEntries snoozed =
            entries({untilChange("x", ""), SnoozedEntry{address("b"), "beta", "t", {}},
                     SnoozedEntry{address("a"), "Alpha", "t", {}}, untilChange("w", "")});
        QStringList order;
        for (const SnoozedEntry &e : snoozedInOrder(snoozed))
            order << e.url.section(u'/', -1);
        QCOMPARE(order, (QStringList{"a", "b", "w", "x"}));
    }
};

// Creates only a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(SnoozeTest)
#include "SnoozeTest.moc"
