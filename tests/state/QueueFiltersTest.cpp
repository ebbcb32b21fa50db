/*
 * Exercises the queue's filtering, grouping and ordering helpers on small hand-built pull
 * requests. Data tables cover repository patterns, bot authors and team-only requests one function
 * at a time. Then applyQueueFilter runs over a fixed mix of entries, queueFilter is read back from
 * a Preferences file in a temporary folder, and groupPullRequests and the sort functions are
 * checked on a short list. The helpers entry, ids and describe reduce results to id lists or
 * one-line group summaries, so each check is a single string or list comparison that tests both
 * content and order.
 */
#include "state/QueueFilters.h"
#include "state/ListShaping.h"
#include "state/Preferences.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

namespace {
// The repository reaches the pull request only inside its URL. The filter test's odd entry, whose
// URL is not one, shows that such an entry ends up with no repository name. The id is passed in
// two of the fields so results can be read back by id.
PullRequest entry(const QString &id, const QString &repository, const User &author = User{"me"},
                  std::optional<bool> direct = true, const QString &waitingSince = {}) {
    PullRequest::Fields fields{id,
                               1,
                               id,
                               QStringLiteral("https://github.com/%1/pull/1").arg(repository),
                               QStringLiteral("open"),
                               false,
                               author,
                               QStringLiteral("2024-05-01T12:00:00Z"),
                               QStringLiteral("2024-05-02T12:00:00Z"),
                               {}};
    // The optional has three states. An empty one stands for an unknown request path, which
    // teamOnlyRequests expects to count as a direct request.
    fields.requestedDirectly = direct;
    // Only an explicit false adds a team. Unknown (nullopt) becomes true through value_or and gets
    // none, so it never looks like a team request.
    if (!direct.value_or(true))
        fields.requestedTeams = {QStringLiteral("Core")};
    // An empty value is the default. longestWaitingFirst relies on it to fall back to the creation
    // time.
    fields.waitingSince = waitingSince;
    return PullRequest(fields);
}

// Keeps the list's order, so comparing against a QStringList checks ordering as well as
// membership.
QStringList ids(const QList<PullRequest> &list) {
    QStringList out;
    for (const PullRequest &pr : list)
        out << pr.id();
    return out;
}

/// "name: id id | name: id" for groups, a star after a team group's name.
QString describe(const GroupedPullRequests &groups) {
    QStringList parts;
    // Groups made without repository grouping have an empty name, which is why expected strings
    // such as ": m1 m2" start with the colon.
    for (const PullRequestGroup &group : groups)
        parts << group.name + (group.teamRequests ? QStringLiteral("*") : QString()) +
                     QStringLiteral(": ") + ids(group.pullRequests).join(u' ');
    return parts.join(QStringLiteral(" | "));
}
} // namespace

// Each private slot is a QtTest case. A slot ending in _data fills a table, and the slot of the
// same name without the suffix runs once per row, reading it with QFETCH.
class QueueFiltersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Taken together the rows pin down the matching rules. Case is ignored, Unicode included. The
    // whole name must match. A star matches any run, empty or containing the slash. A question
    // mark is literal. Surrounding whitespace is trimmed, and an empty or blank pattern matches
    // nothing. Backtracking example: "*a*ab" against "a/aab" lets the first star take nothing and
    // "a" match the first letter, and then the second star takes "/a" so "ab" meets the end.
    // "*a*ba" fails because the name does not end in "ba".
    void repositoryPatterns_data() {
        QTest::addColumn<QString>("repository");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("an exact name") << "acme/docs"
                                       << "acme/docs" << true;
        QTest::newRow("another case is the same repository") << "Acme/Docs"
                                                             << "ACME/docs" << true;
        QTest::newRow("an exact name matches no longer one") << "acme/docs2"
                                                             << "acme/docs" << false;
        QTest::newRow("an exact name matches no shorter one") << "acme/doc"
                                                              << "acme/docs" << false;
        QTest::newRow("owner/* takes every repository of the owner") << "sandbox/try-1"
                                                                     << "sandbox/*" << true;
        QTest::newRow("owner/* takes no other owner") << "sandbox2/x"
                                                      << "sandbox/*" << false;
        QTest::newRow("*/name takes the name under any owner") << "someone/website"
                                                               << "*/website" << true;
        QTest::newRow("*/name takes no name that only ends alike") << "someone/my-website"
                                                                   << "*/website" << false;
        QTest::newRow("a star in the middle") << "acme/docs-old"
                                              << "acme/*-old" << true;
        QTest::newRow("a star matches nothing too") << "acme/docs"
                                                    << "acme/docs*" << true;
        QTest::newRow("a star crosses the slash") << "acme/docs"
                                                  << "ac*cs" << true;
        QTest::newRow("several stars back up correctly") << "a/aab"
                                                         << "*a*ab" << true;
        QTest::newRow("several stars that cannot match") << "a/aab"
                                                         << "*a*ba" << false;
        QTest::newRow("a lone star takes everything") << "any/thing"
                                                      << "*" << true;
        QTest::newRow("spaces around the pattern do not count") << "acme/docs"
                                                                << "  acme/docs\t" << true;
        QTest::newRow("an empty pattern matches nothing") << "acme/docs"
                                                          << "" << false;
        QTest::newRow("a blank pattern matches nothing") << "acme/docs"
                                                         << "   " << false;
        QTest::newRow("a question mark is no wildcard") << "acme/docs"
                                                        << "acme/doc?" << false;
        QTest::newRow("non-ASCII compares without case") << "Ärger/Straße"
                                                         << "ärger/*" << true;
    }
    void repositoryPatterns() {
        QFETCH(QString, repository);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        // The repository comes first and the pattern second.
        QCOMPARE(repositoryMatches(repository, pattern), matches);
    }

    // A login counts as a bot when it ends in "[bot]" in any case, or when the user's type flag
    // says bot, whatever the login. A substring elsewhere or a missing suffix does not count.
    void bots_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("typedBot");
        QTest::addColumn<bool>("bot");
        QTest::newRow("a person") << "octocat" << false << false;
        QTest::newRow("an app's login ends in [bot]") << "dependabot[bot]" << false << true;
        QTest::newRow("[bot] in another case") << "Renovate[BOT]" << false << true;
        QTest::newRow("the server's Bot type, whatever the login") << "dependabot" << true << true;
        QTest::newRow("bot inside the login is no bot") << "robotics" << false << false;
        QTest::newRow("[bot] not at the end is no bot") << "x[bot]y" << false << false;
        QTest::newRow("an empty login") << "" << false << false;
    }
    void bots() {
        QFETCH(QString, login);
        QFETCH(bool, typedBot);
        QFETCH(bool, bot);
        // The middle User field is left empty; only the login and the type flag matter here.
        QCOMPARE(isBotAuthor(User{login, {}, typedBot}), bot);
    }

    void teamOnlyRequests_data() {
        QTest::addColumn<int>("direct"); // -1 unknown
        QTest::addColumn<bool>("teamOnly");
        QTest::newRow("asked myself") << 1 << false;
        QTest::newRow("asked only through a team") << 0 << true;
        QTest::newRow("unknown counts as mine, as before") << -1 << false;
    }
    void teamOnlyRequests() {
        QFETCH(int, direct);
        QFETCH(bool, teamOnly);
        // Maps the int column back to the optional: -1 gives nullopt, 1 gives true and 0 gives
        // false.
        const auto pr = entry("1", "a/b", User{"me"},
                              direct < 0 ? std::nullopt : std::optional<bool>(direct == 1));
        QCOMPARE(isTeamOnlyRequest(pr), teamOnly);
    }

    void theFilterLeavesOutWhatItIsAskedTo_data() {
        QTest::addColumn<QStringList>("repositories");
        QTest::addColumn<bool>("hideBots");
        QTest::addColumn<bool>("hideTeams");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("nothing asked keeps everything")
            << QStringList() << false << false << QStringList{"mine", "bot", "team", "docs", "odd"};
        QTest::newRow("repositories by two patterns")
            << QStringList{"acme/DOCS", "sandbox/*"} << false << false
            << QStringList{"mine", "bot", "team", "odd"};
        QTest::newRow("bots") << QStringList() << true << false
                              << QStringList{"mine", "team", "docs", "odd"};
        QTest::newRow("team-only requests")
            << QStringList() << false << true << QStringList{"mine", "bot", "docs", "odd"};
        QTest::newRow("all three at once")
            << QStringList{"acme/docs"} << true << true << QStringList{"mine", "odd"};
        QTest::newRow("an entry without a repository name matches no owner/name pattern")
            << QStringList{"*/*"} << false << false << QStringList{"odd"};
    }
    void theFilterLeavesOutWhatItIsAskedTo() {
        QFETCH(QStringList, repositories);
        QFETCH(bool, hideBots);
        QFETCH(bool, hideTeams);
        QFETCH(QStringList, kept);
        // With "not a url" no repository name can be read, and the empty time strings make it an
        // entry no pattern can reach.
        PullRequest odd(PullRequest::Fields{
            "odd", 1, "odd", "not a url", "open", false, User{"me"}, "", "", {}});
        const QList<PullRequest> all{
            entry("mine", "acme/web"), entry("bot", "acme/web", User{"ci[bot]"}),
            entry("team", "acme/web", User{"me"}, false), entry("docs", "acme/docs"), odd};
        // The braced QueueFilter takes the repository patterns, the bot flag and the team flag in
        // that order.
        QCOMPARE(ids(applyQueueFilter(all, {repositories, hideBots, hideTeams})), kept);
    }

    void theFilterComparesRepositoriesWithoutCase_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("repository");
        QTest::newRow("a pattern in lower case, a name with capitals") << "acme/docs"
                                                                       << "Acme/Docs";
        QTest::newRow("an owner's star, a name with capitals") << "acme/*"
                                                               << "ACME/Web";
        QTest::newRow("non-ASCII capitals in the name") << "ärger/*"
                                                        << "Ärger/Straße";
    }
    // Only the entry whose repository differs from the pattern in case should go. "other/repo"
    // stays as a control, since no pattern in these rows matches it.
    void theFilterComparesRepositoriesWithoutCase() {
        QFETCH(QString, pattern);
        QFETCH(QString, repository);
        const QList<PullRequest> all{entry("kept", "other/repo"), entry("left out", repository)};
        QCOMPARE(ids(applyQueueFilter(all, {{pattern}, false, false})), QStringList{"kept"});
    }

    void theFilterFollowsThePreferences() {
        QTemporaryDir dir;
        // A fresh file in a new temporary folder, so the first comparison sees the defaults, which
        // must equal a default-built QueueFilter.
        Preferences preferences(dir.filePath(QStringLiteral("quorril.conf")));
        QCOMPARE(queueFilter(preferences), QueueFilter());
        preferences.setExcludedRepositories(QStringLiteral(" acme/docs, ,sandbox/* "));
        preferences.setHideBots(true);
        preferences.setTeamRequests(TeamRequests::apart);
        // Apart keeps them: it only moves them.
        QCOMPARE(
            queueFilter(preferences),
            (QueueFilter{{QStringLiteral("acme/docs"), QStringLiteral("sandbox/*")}, true, false}));
        // Only the hide mode sets hideTeamRequests.
        preferences.setTeamRequests(TeamRequests::hide);
        QVERIFY(queueFilter(preferences).hideTeamRequests);
    }

    // The mode travels as an int because it is stored in a test column, and it is cast back to
    // TeamRequests when grouping. The input order is m1 in a/x, t1 in b/y (team), m2 in b/y and t2
    // in a/x (team). The apart rows show team requests gathered in one starred group placed last,
    // keeping their input order. The show rows leave them in place, inside their repository's
    // group when grouping by repository.
    void teamRequestsModesArrangeTheGroups_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byRepository");
        QTest::addColumn<QString>("groups");
        const int show = static_cast<int>(TeamRequests::show);
        const int apart = static_cast<int>(TeamRequests::apart);
        QTest::newRow("show keeps team requests among mine") << show << false << ": m1 t1 m2 t2";
        QTest::newRow("apart moves them after mine, in their order")
            << apart << false << ": m1 m2 | Team requests*: t1 t2";
        QTest::newRow("apart with repositories: their groups, then the team group")
            << apart << true << "a/x: m1 | b/y: m2 | Team requests*: t1 t2";
        QTest::newRow("show with repositories mixes them in")
            << show << true << "a/x: m1 t2 | b/y: t1 m2";
    }
    void teamRequestsModesArrangeTheGroups() {
        QFETCH(int, mode);
        QFETCH(bool, byRepository);
        QFETCH(QString, groups);
        const QList<PullRequest> sorted{entry("m1", "a/x"), entry("t1", "b/y", User{"me"}, false),
                                        entry("m2", "b/y"), entry("t2", "a/x", User{"me"}, false)};
        QCOMPARE(describe(groupPullRequests(sorted, byRepository, static_cast<TeamRequests>(mode))),
                 groups);
    }

    // Apart adds the team group only when there is a team request, and never adds an empty one
    // beside the others. Even an empty input yields one unnamed, empty group, rendered ": ".
    void apartWithOnlyOneKindAddsNoEmptyGroup() {
        const QList<PullRequest> mine{entry("m1", "a/x")};
        const QList<PullRequest> team{entry("t1", "a/x", User{"me"}, false)};
        QCOMPARE(describe(groupPullRequests(mine, false, TeamRequests::apart)), ": m1");
        QCOMPARE(describe(groupPullRequests(team, false, TeamRequests::apart)),
                 "Team requests*: t1");
        QCOMPARE(describe(groupPullRequests({}, false, TeamRequests::apart)), ": ");
    }

    // Entries without a request time fall back to their creation time, which here is older than
    // both request times, so "opened" comes first. A time that cannot be parsed ("garbage") sorts
    // last.
    void longestWaitingFirst() {
        const QList<PullRequest> list{
            entry("recent", "a/x", User{"me"}, true, QStringLiteral("2024-06-03T00:00:00Z")),
            entry("unknown", "a/x", User{"me"}, true, QStringLiteral("garbage")),
            entry("old", "a/x", User{"me"}, true, QStringLiteral("2024-06-01T00:00:00Z")),
            // No request time: waiting since it was opened, 2024-05-01.
            entry("opened", "a/x")};
        QCOMPARE(ids(sortLongestWaitingFirst(list)),
                 (QStringList{"opened", "old", "recent", "unknown"}));
        // It takes the place of the newest/oldest order whichever that is.
        QCOMPARE(ids(sortForDisplay(list, true, true)), ids(sortLongestWaitingFirst(list)));
        QCOMPARE(ids(sortForDisplay(list, false, true)), ids(sortLongestWaitingFirst(list)));
        QCOMPARE(ids(sortForDisplay(list, true, false)), ids(sortPullRequests(list, true)));
    }
};

// Builds a main with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(QueueFiltersTest)
#include "QueueFiltersTest.moc"
