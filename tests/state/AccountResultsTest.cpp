/*
 * Checks the three functions that combine per-account pull request results. mergeResults builds
 * one list from the kept results, the enabled accounts and the ids fetched fresh this run.
 * keptForAccounts drops the results whose account no longer matches, and keepResults folds a run's
 * fetches into the kept results. Each case is written in a short text form: parseKept and accounts
 * turn it into inputs, and mergedText and keptText turn the outputs back into text for QCOMPARE.
 * An account is one letter, and its id, name and entry titles all come from that letter, so the
 * text shows whose copy of an entry survived.
 */
#include "state/AccountResults.h"

#include <QTest>

using namespace quorril;

namespace {

// Reference time for every "@minutes" in the text form: parseKept adds the minutes to it and the
// text writers divide secsTo by 60, so "@3" means 09:03 UTC.
const QDateTime kBase(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

ProviderAccount account(const QString &letter) {
    // The id ends in the lowercased letter padded to two digits, so "A" gives ...00000000000a. The
    // same letter always gives the same id, which the "A A" row relies on; the tests use A to D,
    // which are hex digits.
    return ProviderAccount{QUuid(QStringLiteral("00000000-0000-0000-0000-0000000000%1")
                                     .arg(letter.toLower(), 2, QLatin1Char('0'))),
                           GitProvider::github, letter, QStringLiteral("https://api.github.com"),
                           true};
}

/// Pull request "x" of account A: web address .../x (none for "-"), titled by its account.
PullRequest pr(const QString &name, const QString &letter) {
    PullRequest::Fields fields;
    fields.id = name;
    // The title carries the account letter so that mergedText can show whose copy was kept.
    fields.title = letter;
    // "-" gets no web address, which lets the tests cover entries the merge cannot match by
    // address.
    if (name != QLatin1String("-"))
        fields.htmlURL = QStringLiteral("https://github.com/o/r/pull/") + name;
    return PullRequest(fields);
}

/// "A:x,y@10 B:x@5": account A fetched x and y at minute 10, B fetched x at minute 5.
KeptResults parseKept(const QString &text) {
    KeptResults kept;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString letter = word.section(u':', 0, 0);
        // For "A:x,y@10" the part after ':' is "x,y@10", cut at '@' to the name list "x,y"; the
        // "10" then becomes kBase plus 600 seconds.
        const QString list = word.section(u':', 1).section(u'@', 0, 0);
        KeptResult result{account(letter), {}, kBase.addSecs(60 * word.section(u'@', 1).toInt())};
        for (const QString &name : list.split(u',', Qt::SkipEmptyParts))
            result.pullRequests << pr(name, letter);
        kept.insert(result.account.id, result);
    }
    return kept;
}

// Keeps the order and any repeats of the letters, so "B A" and "A A" reach mergeResults as
// written.
QList<ProviderAccount> accounts(const QString &letters) {
    QList<ProviderAccount> list;
    for (const QString &letter : letters.split(u' ', Qt::SkipEmptyParts))
        list << account(letter);
    return list;
}

// Used for the fresh argument: ids of accounts whose fetch succeeded this run. An empty text means
// every account failed.
QSet<QUuid> ids(const QString &letters) {
    QSet<QUuid> set;
    for (const ProviderAccount &a : accounts(letters))
        set.insert(a.id);
    return set;
}

/// "x(A) y(B)@10": each entry with the account whose copy it is, and its stale time.
QString mergedText(const MergedResults &merged) {
    QStringList parts;
    for (const PullRequest &p : merged.pullRequests) {
        QString part = p.id() + u'(' + p.title() + u')';
        // Only entries that have a web address and appear in notUpdatedSince get "@minutes", e.g.
        // "x(A)@3" for an entry of a failed account fetched at minute 3.
        if (merged.notUpdatedSince.contains(p.htmlURL()) && !p.htmlURL().isEmpty())
            part += u'@' + QString::number(kBase.secsTo(merged.notUpdatedSince[p.htmlURL()]) / 60);
        parts << part;
    }
    return parts.join(u' ');
}

// Renders kept results as "A:x,y@10", in the order the container iterates them.
QString keptText(const KeptResults &kept) {
    QStringList parts;
    for (const KeptResult &result : kept) {
        QStringList names;
        for (const PullRequest &p : result.pullRequests)
            names << p.id();
        parts << result.account.name + u':' + names.join(u',') + u'@' +
                     QString::number(kBase.secsTo(result.fetchedAt) / 60);
    }
    return parts.join(u' ');
}

} // namespace

class AccountResultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Columns: the enabled accounts in list order, the kept results, the accounts fetched fresh,
    // and the expected merged text.
    void merge_data() {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("merged");

        QTest::newRow("accounts follow the list order, not the order of their results")
            << "B A"
            << "A:x@1 B:y@1"
            << "A B"
            << "y(B) x(A)";
        QTest::newRow("a pull request through two accounts is listed once, for the first")
            << "A B"
            << "A:x,y@1 B:x,z@1"
            << "A B"
            << "x(A) y(A) z(B)";
        QTest::newRow("the same account added twice lists everything once") << "A B"
                                                                            << "A:x,y@1 B:x,y@1"
                                                                            << "A B"
                                                                            << "x(A) y(A)";
        // Only B is fresh, so A's x keeps its fetch time of minute 3 as its stale mark and is
        // listed after B's fresh y.
        QTest::newRow("a failed account's entries stay, marked with when they were fetched")
            << "A B"
            << "A:x@3 B:y@7"
            << "B"
            << "y(B) x(A)@3";
        // Both accounts have x. B fetched fresh, so B's copy is kept with no mark, while y, held
        // only by the failed A, carries A's minute 3.
        QTest::newRow("a fresh copy wins over the kept copy of an earlier account")
            << "A B"
            << "A:x,y@3 B:x@7"
            << "B"
            << "x(B) y(A)@3";
        QTest::newRow("two failed accounts keep their own times") << "A B"
                                                                  << "A:x@3 B:x,y@5"
                                                                  << ""
                                                                  << "x(A)@3 y(B)@5";
        QTest::newRow("an account without a result yet contributes nothing") << "A B"
                                                                             << "B:y@1"
                                                                             << "B"
                                                                             << "y(B)";
        // Both entries have the id "-" but no address, so both stay.
        QTest::newRow("entries without a web address are never merged") << "A B"
                                                                        << "A:-@1 B:-@1"
                                                                        << "A"
                                                                        << "-(A) -(B)";
        QTest::newRow("an address listed twice by one account is listed once") << "A"
                                                                               << "A:x,x,y@1"
                                                                               << "A"
                                                                               << "x(A) y(A)";
        // Both list entries share A's id. With nothing fresh, x appears once with A's time.
        QTest::newRow("an account listed twice under one id counts once") << "A A"
                                                                          << "A:x@1"
                                                                          << ""
                                                                          << "x(A)@1";
        QTest::newRow("a result kept for an account not enabled is left out") << "A"
                                                                              << "A:x@1 B:y@1"
                                                                              << "A"
                                                                              << "x(A)";
    }
    void merge() {
        QFETCH(QString, enabled);
        QFETCH(QString, kept);
        QFETCH(QString, fresh);
        QFETCH(QString, merged);
        QCOMPARE(mergedText(mergeResults(accounts(enabled), parseKept(kept), ids(fresh))), merged);
    }

    // Each change applies to account B of the list "A B": any change to B drops B's kept result,
    // while A's result stays.
    void keep_data() {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("remains");

        QTest::newRow("an unchanged account keeps its result") << "A:x@1 B:y@2"
                                                               << ""
                                                               << "A:x@1 B:y@2";
        QTest::newRow("a removed account loses it") << "A:x@1 B:y@2"
                                                    << "remove B"
                                                    << "A:x@1";
        QTest::newRow("a disabled account loses it") << "A:x@1 B:y@2"
                                                     << "disable B"
                                                     << "A:x@1";
        QTest::newRow("a renamed account loses it") << "A:x@1 B:y@2"
                                                    << "rename B"
                                                    << "A:x@1";
        QTest::newRow("an account moved to another server loses it") << "A:x@1 B:y@2"
                                                                     << "move B"
                                                                     << "A:x@1";
    }
    void keep() {
        QFETCH(QString, kept);
        QFETCH(QString, change);
        QFETCH(QString, remains);
        QList<ProviderAccount> list = accounts(QStringLiteral("A B"));
        const QString what = change.section(u' ', 0, 0);
        if (!what.isEmpty()) {
            // The second account, B. "move" reaches the last branch and changes only the server
            // address.
            ProviderAccount &b = list[1];
            if (what == QLatin1String("remove"))
                list.removeAt(1);
            else if (what == QLatin1String("disable"))
                b.isEnabled = false;
            else if (what == QLatin1String("rename"))
                b.name = QStringLiteral("Other");
            else
                b.baseURL = QStringLiteral("https://github.example.com/api/v3");
        }
        QCOMPARE(keptText(keptForAccounts(parseKept(kept), list)), remains);
    }

    // Before the run: A, B and C. The run fetched B and D at minutes 10 and 11. A, not fetched,
    // keeps x@1; B's y@2 is replaced by w@10; D is added; C, absent from the enabled list, is
    // dropped.
    void aRunReplacesTheResultsOfTheAccountsItFetched() {
        const KeptResults before = parseKept(QStringLiteral("A:x@1 B:y@2 C:z@3"));
        const QList<AccountFetch> fetched{{account("B").id, {pr("w", "B")}, false, {}},
                                          {account("D").id, {pr("v", "D")}, false, {}}};
        const QMap<QUuid, QDateTime> times{{account("B").id, kBase.addSecs(600)},
                                           {account("D").id, kBase.addSecs(660)}};
        const KeptResults after =
            keepResults(before, accounts(QStringLiteral("A B D")), fetched, times);
        QCOMPARE(keptText(after), QStringLiteral("A:x@1 B:w@10 D:v@11"));
    }
};

QTEST_GUILESS_MAIN(AccountResultsTest)
#include "AccountResultsTest.moc"
