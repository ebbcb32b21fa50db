/*
 * Runs decideNewReviews over scripted refreshes written as short text, checking which pull
 * requests each refresh announces and what each account's remembered result becomes. The helpers
 * turn a letter into an account id, a word into a PullRequest, and a line of words into a
 * FetchOutcome. They also turn a decision back into text so the expectations can be compared as
 * strings. In refreshesInARow the remembered results of one call become the previous results of
 * the next, so the order of steps is part of each case. Other tests cover filters kept with
 * remembered results, cut-off results with no read time, the order of allNewReviews, and
 * forgetChangedAccounts.
 */
#include "state/NewReviews.h"

#include <QTest>

using namespace quorril;

namespace {

// The letter, lowercased and padded to two characters with '0', becomes the last two hex digits,
// so "A" gives ...00000000000a. Only letters that are hex digits make a valid id that letterOf
// maps back to the same letter.
QUuid account(const QString &letter) {
    return QUuid(QStringLiteral("00000000-0000-0000-0000-0000000000%1")
                     .arg(letter.toLower(), 2, QLatin1Char('0')));
}

// Inverse of account: the last character of the braceless id, uppercased, so ...00a reads back as
// "A".
QString letterOf(const QUuid &id) {
    return id.toString(QUuid::WithoutBraces).right(1).toUpper();
}

/// Step N of a run is read at N:30.
QDateTime readTime(int step) {
    // The half hour places read N after anything created at N:00, as pr writes it with "@N". For
    // example, a cut-off read at step 0 happens at 0:30, so "p2@0" (0:00) is older than that read
    // and "p3@1" (1:00) is newer.
    return QDateTime(QDate(2026, 3, 1), QTime(step, 30), Qt::UTC);
}

/// "p1" without a web address, "p1=x" at the address .../x, "p1@2" created at 2:00.
PullRequest pr(const QString &word) {
    PullRequest::Fields fields;
    // The part before '@' holds the id and the optional address, and the part after it holds the
    // creation hour, padded to two digits.
    const QString text = word.section(u'@', 0, 0);
    if (word.contains(u'@'))
        fields.createdAt =
            QStringLiteral("2026-03-01T%1:00:00Z").arg(word.section(u'@', 1), 2, QLatin1Char('0'));
    fields.id = text.section(u'=', 0, 0);
    // The id doubles as the title, so every request has a non-empty title.
    fields.title = fields.id;
    if (text.contains(u'='))
        fields.htmlURL = QStringLiteral("https://example.org/o/r/pull/") + text.section(u'=', 1);
    return PullRequest(fields);
}

// Empty items are skipped, so "A:" yields an account that fetched no requests, not one request
// with an empty id.
QList<PullRequest> prList(const QString &text) {
    QList<PullRequest> list;
    for (const QString &item : text.split(u',', Qt::SkipEmptyParts))
        list << pr(item);
    return list;
}

/// One refresh written as words: "A:p1,p2" account A fetched p1 and p2, "A~:p1" A's read was
/// cut off at its cap, "B!" account B failed, "B!p5" B failed and still lists p5, "drafts"
/// drafts hidden, "labels=x,y" labels excluded, "demo" demo mode on.
struct Step {
    // Holds succeeded fetches, failed account ids, requests still listed by failed accounts, and
    // the filters in force.
    FetchOutcome outcome;
    bool demo = false;
};

// Index sets the read time of every succeeded fetch in this step. Words are tested in order, so
// "labels=..." and "demo" are never taken as account words.
Step parseStep(const QString &text, int index = 0) {
    Step step;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word == QLatin1String("demo"))
            step.demo = true;
        else if (word == QLatin1String("drafts"))
            step.outcome.filters.filterDrafts = true;
        else if (word.startsWith(QLatin1String("labels=")))
            step.outcome.filters.excludedLabels = word.mid(7).split(u',');
        else if (word.contains(u'!')) {
            // A failed fetch is never marked cut off and has no read time. Its id always goes into
            // failed, but it joins kept only when it still lists requests, so "B!" adds nothing to
            // kept.
            const AccountFetch kept{
                account(word.section(u'!', 0, 0)), prList(word.section(u'!', 1)), false, {}};
            step.outcome.failed.insert(kept.id);
            if (!kept.pullRequests.isEmpty())
                step.outcome.kept << kept;
        } else {
            QString name = word.section(u':', 0, 0);
            // A trailing '~' on the name marks a read stopped at its cap. It is removed before the
            // letter is turned into an id.
            const bool truncated = name.endsWith(u'~');
            name.remove(u'~');
            step.outcome.succeeded << AccountFetch{account(name), prList(word.section(u':', 1)),
                                                   truncated, readTime(index)};
        }
    }
    return step;
}

/// "A:p2 B:p6": the new requests of each account with some.
QString newText(const NewReviews &decision) {
    // Yields an empty string when newByAccount is empty, which is what the expectations use for
    // "nothing announced".
    QStringList parts;
    for (const AccountFetch &fetch : decision.newByAccount) {
        QStringList ids;
        for (const PullRequest &p : fetch.pullRequests)
            ids << p.id();
        parts << letterOf(fetch.id) + u':' + ids.join(u',');
    }
    return parts.join(u' ');
}

/// "A:p1,p2 B:p5": the remembered ids of each account, sorted.
QString seenText(const SeenResults &seen) {
    QStringList parts;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // Ids are sorted so the text does not depend on the order the remembered set stores them
        // in.
        QStringList ids(it->ids.cbegin(), it->ids.cend());
        ids.sort();
        parts << letterOf(it.key()) + u':' + ids.join(u',');
    }
    return parts.join(u' ');
}

} // namespace

class NewReviewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each steps entry is one refresh. newPerStep holds the expected newText after each refresh,
    // in the same order, and remembered is the seenText left after the last one.
    void refreshesInARow_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("newPerStep");
        QTest::addColumn<QString>("remembered");

        QTest::newRow("the first result of an account is a baseline")
            << QStringList{"A:p1,p2"} << QStringList{""} << "A:p1,p2";
        QTest::newRow("an id missing from the previous result is new")
            << QStringList{"A:p1", "A:p1,p2"} << QStringList{"", "A:p2"} << "A:p1,p2";
        QTest::newRow("a request that went away and came back is new again")
            << QStringList{"A:p1,p2", "A:p2", "A:p1,p2"} << QStringList{"", "", "A:p1"}
            << "A:p1,p2";
        QTest::newRow("an account that returns nothing forgets what it had")
            << QStringList{"A:p1", "A:", "A:p1"} << QStringList{"", "", "A:p1"} << "A:p1";
        // B's failure in step 1 keeps {p5}, so in step 2 only p6 is missing from B's previous
        // result.
        QTest::newRow("a failed account is left out and keeps its previous result")
            << QStringList{"A:p1 B:p5", "A:p1,p2 B!", "A:p1,p2 B:p5,p6"}
            << QStringList{"", "A:p2", "B:p6"} << "A:p1,p2 B:p5,p6";
        QTest::newRow("an account whose first refresh failed is a baseline when it first succeeds")
            << QStringList{"A!", "A:p1"} << QStringList{"", ""} << "A:p1";
        QTest::newRow("hiding drafts makes a baseline for every account")
            << QStringList{"A:p1 B:p5", "drafts A:p1,p2 B:p5,p6", "drafts A:p1,p2,p3 B:p5,p6"}
            << QStringList{"", "", "A:p3"} << "A:p1,p2,p3 B:p5,p6";
        QTest::newRow("changing the excluded labels makes a baseline")
            << QStringList{"labels=bug A:p1", "labels=bug,ui A:p1,p2", "labels=bug,ui A:p1,p2,p3"}
            << QStringList{"", "", "A:p3"} << "A:p1,p2,p3";
        QTest::newRow("an account that failed during a filter change is a baseline when back")
            << QStringList{"A:p1 B:p5", "drafts A:p1 B!", "drafts A:p1 B:p5,p6"}
            << QStringList{"", "", ""} << "A:p1 B:p5,p6";
        QTest::newRow("demo mode notifies nothing and leaving it is a baseline")
            << QStringList{"A:p1", "demo A:p1,p2", "A:p1,p2,p3"} << QStringList{"", "", ""}
            << "A:p1,p2,p3";
        QTest::newRow("a removed account is forgotten and starts over as a baseline")
            << QStringList{"A:p1 B:p5", "A:p1", "A:p1 B:p5,p6"} << QStringList{"", "", ""}
            << "A:p1 B:p5,p6";
        // Five ids appear at once and all five are announced, with no cap on how many one refresh
        // reports.
        QTest::newRow("a burst over three in one refresh is all new")
            << QStringList{"A:p1", "A:p1,p2,p3,p4,p5,p6"} << QStringList{"", "A:p2,p3,p4,p5,p6"}
            << "A:p1,p2,p3,p4,p5,p6";
        QTest::newRow("new requests of two accounts are told apart by account")
            << QStringList{"A:p1 B:p5", "A:p1,p2 B:p5,p6"} << QStringList{"", "A:p2 B:p6"}
            << "A:p1,p2 B:p5,p6";
        QTest::newRow("an id seen in one account is still new in another")
            << QStringList{"A:p1 B:", "A:p1 B:p1"} << QStringList{"", "B:p1"} << "A:p1 B:p1";
        // p2 and p9 share the address .../x. It is announced once, under A, the first account in
        // the outcome, while both ids are still remembered under their own accounts.
        QTest::newRow("a request reaching two accounts at once is announced once, for the first")
            << QStringList{"A:p1=a B:p5=b", "A:p1=a,p2=x B:p5=b,p9=x"} << QStringList{"", "A:p2"}
            << "A:p1,p2 B:p5,p9";
        QTest::newRow("a request one account already had is not new through another")
            << QStringList{"A:p1=x B:", "A:p1=x B:p1=x"} << QStringList{"", ""} << "A:p1 B:p1";
        // A failed here, but its kept list still shows the address .../x, which is enough to keep
        // B's p1 from being new.
        QTest::newRow("nor while that account fails and still lists it")
            << QStringList{"A:p1=x B:", "A!p1=x B:p1=x"} << QStringList{"", ""} << "A:p1 B:p1";
        // Step 0 is cut off and read at 0:30. p2 was created at 0:00, before that read, so its
        // absence can be explained by the cap and it is not new. p3 was created at 1:00, after the
        // read, so it is new.
        QTest::newRow("after a cut-off result a missing id is new only if created since that read")
            << QStringList{"A~:p1", "A:p1,p2@0,p3@1"} << QStringList{"", "A:p3"} << "A:p1,p2,p3";
        QTest::newRow("after a whole result a missing id is new whatever its age")
            << QStringList{"A:p1", "A~:p1,p2@0"} << QStringList{"", "A:p2"} << "A:p1,p2";
        QTest::newRow("a missing id without a creation time is not new after a cut-off result")
            << QStringList{"A~:p1", "A:p1,p2"} << QStringList{"", ""} << "A:p1,p2";
        // The failed step 1 leaves the step-0 cut-off result and its 0:30 read time in place. At
        // step 2, p2@0 is older than that read and is not new, while p3@2 is newer and is new.
        QTest::newRow("a failed refresh leaves the cut-off result the next one is judged by")
            << QStringList{"A~:p1", "A!", "A:p1,p2@0,p3@2"} << QStringList{"", "", "A:p3"}
            << "A:p1,p2,p3";
        // p1 and p2 share one address within A, so only the first, p1, is announced, yet both ids
        // are remembered.
        QTest::newRow("an address listed twice by one account is announced once")
            << QStringList{"A:", "A:p1=x,p2=x"} << QStringList{"", "A:p1"} << "A:p1,p2";
    }
    // Each step gets its own index, so read times grow from step to step. seen starts empty, which
    // makes every account's first result a baseline.
    void refreshesInARow() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, newPerStep);
        QFETCH(QString, remembered);

        SeenResults seen;
        QStringList got;
        for (int i = 0; i < steps.size(); ++i) {
            const Step step = parseStep(steps[i], i);
            const NewReviews decision = decideNewReviews(seen, step.outcome, step.demo);
            got << newText(decision);
            // Feeding the remembered results forward is what lets a later step be judged against
            // the earlier ones.
            seen = decision.remembered;
        }
        QCOMPARE(got, newPerStep);
        QCOMPARE(seenText(seen), remembered);
    }

    void rememberedResultsCarryTheirFilters() {
        // A succeeds under the drafts and "bug" filters, while B fails and lists nothing.
        const Step step = parseStep(QStringLiteral("drafts labels=bug A:p1 B!"));
        const SeenResults previous{
            {account("B"), SeenResult{{false, {}}, {QStringLiteral("p5")}, false, {}}}};
        const SeenResults seen = decideNewReviews(previous, step.outcome, false).remembered;
        // A's remembered result takes the filters of the refresh that produced it. B's result
        // stays exactly as it was, with its own older filters, because B failed this time.
        QCOMPARE(seen.value(account("A")).filters, (FetchFilters{true, {"bug"}}));
        QCOMPARE(seen.value(account("B")), previous.value(account("B")));
    }

    void aCutOffResultWithoutItsReadTimeAnnouncesNothing() {
        // As a file of an older version loads: cut off, but when it was read is unknown, so
        // no missing id can be shown to be newer than it.
        const SeenResults previous{
            {account("A"), SeenResult{{}, {QStringLiteral("p1")}, true, QDateTime()}}};
        // Index 23 puts the read at 23:30, after p3's creation at 23:00. Nothing is announced
        // anyway, because the previous read time is null.
        const Step step = parseStep(QStringLiteral("A:p1,p2@0,p3@23"), 23);
        const NewReviews decision = decideNewReviews(previous, step.outcome, false);
        QCOMPARE(newText(decision), QString());
        QCOMPARE(seenText(decision.remembered), QStringLiteral("A:p1,p2,p3"));
    }

    void allNewReviewsFollowsTheAccountsInOrder() {
        // B comes before A in both outcomes, and the expected order B's p6, then A's p2 and p3,
        // follows the outcome, not the letters.
        const Step before = parseStep(QStringLiteral("B:p5 A:p1"));
        const Step after = parseStep(QStringLiteral("B:p5,p6 A:p1,p2,p3"));
        const NewReviews decision = decideNewReviews(
            decideNewReviews({}, before.outcome, false).remembered, after.outcome, false);
        QStringList ids;
        for (const PullRequest &p : allNewReviews(decision))
            ids << p.id();
        QCOMPARE(ids, (QStringList{"p6", "p2", "p3"}));
    }

    void changedAccountsAreForgotten_data() {
        // change names what happens to account B between before and after. remembered is the
        // seenText left by forgetChangedAccounts.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("nothing changed") << ""
                                         << "A:p1 B:p5";
        QTest::newRow("a removed account is forgotten") << "remove"
                                                        << "A:p1";
        QTest::newRow("a disabled account is forgotten") << "disable"
                                                         << "A:p1";
        QTest::newRow("an account moved to another server is forgotten") << "move"
                                                                         << "A:p1";
        QTest::newRow("an account enabled since is forgotten") << "enable"
                                                               << "A:p1";
    }
    void changedAccountsAreForgotten() {
        QFETCH(QString, change);
        QFETCH(QString, remembered);
        // Every account is an enabled Gitea account on the same base URL, so only the change
        // applied below tells A and B apart.
        const auto make = [](const QString &letter) {
            return ProviderAccount{account(letter), GitProvider::gitea, letter,
                                   QStringLiteral("https://gitea.example.org/api/v1"), true};
        };
        QList<ProviderAccount> before{make("A"), make("B")};
        QList<ProviderAccount> after = before;
        if (change == QLatin1String("remove"))
            after.removeAt(1);
        else if (change == QLatin1String("disable"))
            after[1].isEnabled = false;
        else if (change == QLatin1String("move"))
            after[1].baseURL = QStringLiteral("https://forge.example.net/api/v1");
        else if (change == QLatin1String("enable"))
            before[1].isEnabled = false;
        const SeenResults seen{{account("A"), SeenResult{{}, {"p1"}, false, {}}},
                               {account("B"), SeenResult{{}, {"p5"}, false, {}}}};
        // A is never touched, so p1 survives in every row, and only B's p5 can be dropped.
        QCOMPARE(seenText(forgetChangedAccounts(seen, before, after)), remembered);
    }
};

// Runs the test object without a GUI application. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(NewReviewsTest)
#include "NewReviewsTest.moc"
