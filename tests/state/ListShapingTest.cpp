/*
 * Tests the two list-shaping functions. sortPullRequests orders pull requests by parsed update
 * time, keeps the input order for equal instants, and puts the ones whose time cannot be parsed
 * after the timed ones. groupPullRequests either returns one unnamed group or buckets by
 * repository, ordered by normalised name. The helpers build minimal pull requests in which only
 * the id, the update time and the address vary, and inRepo derives the repository from the address
 * path.
 */
#include "state/ListShaping.h"

#include <QTest>

using namespace quorril;

namespace {
// The id doubles as the title, and the created and updated times are both set to updatedAt; the
// number is always 1, so tests tell elements apart only by id.
PullRequest pr(const QString &id, const QString &updatedAt,
               const QString &url = QStringLiteral("https://example.org/o/r/pull/1")) {
    return PullRequest(PullRequest::Fields{
        id, 1, id, url, QStringLiteral("open"), false, User{}, updatedAt, updatedAt, {}});
}

PullRequest inRepo(const QString &id, const QString &repository) {
    return pr(id, QStringLiteral("2024-05-01T12:00:00Z"),
              repository.isEmpty() ? QStringLiteral("not a url")
                                   : QStringLiteral("https://example.org/") + repository +
                                         QStringLiteral("/pull/1"));
}

// Keeps the list order, so comparing the result checks order as well as membership.
QStringList ids(const QList<PullRequest> &list) {
    QStringList out;
    for (const auto &p : list)
        out << p.id();
    return out;
}
} // namespace

class ListShapingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each expected id is an index into times. With 10:00, 12:00 and 11:00, newest first gives 1,
    // 2, 0. 12:00Z and 14:00+02:00 are the same instant, so the three tie and keep 0, 1, 2 in both
    // directions, which shows that instants are compared, not strings.
    void sorting_data() {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<QStringList>("order");
        const QStringList threeTimes{"2024-05-01T10:00:00Z", "2024-05-01T12:00:00Z",
                                     "2024-05-01T11:00:00Z"};
        QTest::newRow("newest first") << threeTimes << true << QStringList{"1", "2", "0"};
        QTest::newRow("oldest first") << threeTimes << false << QStringList{"0", "2", "1"};
        QTest::newRow("equal instants keep their order, newest first")
            << QStringList{"2024-05-01T12:00:00Z", "2024-05-01T14:00:00+02:00",
                           "2024-05-01T12:00:00Z"}
            << true << QStringList{"0", "1", "2"};
        QTest::newRow("equal instants keep their order, oldest first")
            << QStringList{"2024-05-01T12:00:00Z", "2024-05-01T14:00:00+02:00",
                           "2024-05-01T12:00:00Z"}
            << false << QStringList{"0", "1", "2"};
        // Fractional seconds count: .900 is later than .100, so element 1 comes first.
        QTest::newRow("GitLab milliseconds sort by time")
            << QStringList{"2024-05-01T12:00:00.100Z", "2024-05-01T12:00:00.900Z"} << true
            << QStringList{"1", "0"};
        // "garbage" and the empty string have no time; they follow the timed 3 and 1 in their
        // input order 0, 2, even when sorting newest first.
        QTest::newRow("untimed elements follow the timed ones in their order")
            << QStringList{"garbage", "2024-05-01T10:00:00Z", "", "2024-05-01T12:00:00Z"} << true
            << QStringList{"3", "1", "0", "2"};
        QTest::newRow("only untimed elements keep their order")
            << QStringList{"x", "y", "z"} << false << QStringList{"0", "1", "2"};
        QTest::newRow("empty list") << QStringList{} << true << QStringList{};
    }
    void sorting() {
        QFETCH(QStringList, times);
        QFETCH(bool, newestFirst);
        QFETCH(QStringList, order);
        QList<PullRequest> input;
        for (qsizetype i = 0; i < times.size(); ++i)
            input << pr(QString::number(i), times[i]);
        QCOMPARE(ids(sortPullRequests(input, newestFirst)), order);
    }

    // Every third element, 67 of the 200, has the unparseable time "bad", and the rest repeat
    // minutes modulo 60. Sorting both id lists checks that nothing is dropped or duplicated,
    // whatever the order.
    void manyUntimedElementsAreAllKept() {
        QList<PullRequest> input;
        for (int i = 0; i < 200; ++i)
            input << pr(
                QString::number(i),
                i % 3 ? QStringLiteral("2024-05-01T12:%1:00Z").arg(i % 60, 2, 10, QLatin1Char('0'))
                      : QStringLiteral("bad"));
        const QList<PullRequest> sorted = sortPullRequests(input, true);
        QCOMPARE(sorted.size(), input.size());
        QStringList before = ids(input), after = ids(sorted);
        before.sort();
        after.sort();
        QCOMPARE(after, before);
    }

    // With grouping off there is a single group named by an empty string holding the list
    // unchanged, even when the list is empty; with grouping on, an empty list gives no group at
    // all.
    void groupingOff() {
        const QList<PullRequest> list{inRepo("a", "o/x"), inRepo("b", "o/y")};
        QCOMPARE(groupPullRequests(list, false), (GroupedPullRequests{{QString(), list}}));
        QCOMPARE(groupPullRequests({}, false), (GroupedPullRequests{{QString(), {}}}));
    }

    void groupingOn_data() {
        QTest::addColumn<QList<PullRequest>>("list");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QStringList>>("members");
        // Code-point order puts "A/y" before "a/z" before "b/x". Elements of one repository
        // collect in their input order, so "b/x" holds 1 then 4.
        QTest::newRow("names ordered by code point")
            << QList<PullRequest>{inRepo("1", "b/x"), inRepo("2", "A/y"), inRepo("3", "a/z"),
                                  inRepo("4", "b/x")}
            << QStringList{"A/y", "a/z", "b/x"} << QList<QStringList>{{"2"}, {"3"}, {"1", "4"}};
        QTest::newRow("empty repository name comes first")
            << QList<PullRequest>{inRepo("1", "a/z"), inRepo("2", "")} << QStringList{"", "a/z"}
            << QList<QStringList>{{"2"}, {"1"}};
        // In raw code points, o/e followed by U+0301 would sort before o/f. Normalised, it becomes
        // o/é followed by x and sorts after o/é, while each group name keeps the spelling it came
        // with.
        QTest::newRow("decomposed and composed names order by their normal form")
            << QList<PullRequest>{inRepo("1", QString::fromUtf8("o/\u00e9")), inRepo("2", "o/f"),
                                  inRepo("3", QString::fromUtf8("o/e\u0301x"))}
            << QStringList{"o/f", QString::fromUtf8("o/\u00e9"), QString::fromUtf8("o/e\u0301x")}
            << QList<QStringList>{{"2"}, {"1"}, {"3"}};
        QTest::newRow("no pull requests, no group")
            << QList<PullRequest>{} << QStringList{} << QList<QStringList>{};
    }
    // Flattens the groups into names and member ids, so both group order and member order are
    // compared.
    void groupingOn() {
        QFETCH(QList<PullRequest>, list);
        QFETCH(QStringList, names);
        QFETCH(QList<QStringList>, members);
        const GroupedPullRequests groups = groupPullRequests(list, true);
        QStringList gotNames;
        QList<QStringList> gotMembers;
        for (const auto &g : groups) {
            gotNames << g.name;
            gotMembers << ids(g.pullRequests);
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotMembers, members);
    }

    // The groups are worked out from the list on every call, so turning grouping on and off again
    // gives back the first result.
    void togglingGroupingTwiceRestoresTheGroups() {
        const QList<PullRequest> list{inRepo("1", "b/x"), inRepo("2", "a/y")};
        const GroupedPullRequests off = groupPullRequests(list, false);
        QVERIFY(groupPullRequests(list, true) != off);
        QCOMPARE(groupPullRequests(list, false), off);
    }
};

QTEST_GUILESS_MAIN(ListShapingTest)
#include "ListShapingTest.moc"
