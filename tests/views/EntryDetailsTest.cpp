/*
 * Checks the text lines and markers shown for a pull request entry. Each data table starts from
 * one set of base fields, changes a few of them, and compares what entryReviewDetails,
 * waitingText, entryMarker and entryDetails produce against literal strings. Every time-dependent
 * result is pinned by a fixed now, a US English locale and the New York time zone, so relative
 * ages and local dates come out the same on any machine. The shown helper flattens each line to
 * its text plus its symbol name in brackets, so one string list captures both the wording and the
 * icon of every line.
 */
#include "views/EntryDetails.h"
#include "views/menubar/PullRequestEntry.h"

#include <QTest>

using namespace quorril;

namespace {

// Base fields for each case, created exactly four days before kNow. Any extra line in a row comes
// from what that row sets after calling this.
PullRequest::Fields fields(bool draft = false) {
    return PullRequest::Fields{"id-1",
                               42,
                               "Fix login",
                               "https://github.com/team/web/pull/42",
                               "open",
                               draft,
                               User{"octo"},
                               "2025-03-01T12:00:00Z",
                               "2025-03-02T12:00:00Z",
                               {}};
}

/// "text [symbol]" per line.
QStringList shown(const QList<EntryDetailLine> &lines) {
    QStringList out;
    for (const EntryDetailLine &line : lines)
        out << line.text + (line.symbol.isEmpty() ? QString() : " [" + line.symbol + "]");
    return out;
}

// A fixed zone and locale keep local dates and month names independent of the machine running the
// tests.
const QTimeZone kNewYork("America/New_York");
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
/// Four days after the creation time of the fields above.
const QDateTime kNow(QDate(2025, 3, 5), QTime(12, 0), Qt::UTC);

} // namespace

class EntryDetailsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reviewerLines_data() {
        QTest::addColumn<PullRequest>("pr");
        QTest::addColumn<QStringList>("lines");
        // Creation to kNow is exactly four days, so every row that leaves waitingSince unset and
        // has a readable creation time ends with this line.
        const QString waiting = "Waiting 4 days [clock]";

        QTest::newRow("nothing known but the creation time: only how long it waited")
            << PullRequest(fields()) << QStringList{waiting};

        auto f = fields();
        f.requestedDirectly = true;
        QTest::newRow("asked myself")
            << PullRequest(f) << QStringList{"Requested from you [person.fill]", waiting};

        f = fields();
        f.requestedDirectly = false;
        f.requestedTeams = {"Core", "Web"};
        QTest::newRow("asked through two teams")
            << PullRequest(f)
            << QStringList{"Requested from team Core, Web [person.2.fill]", waiting};

        f = fields();
        f.requestedDirectly = true;
        // A direct request and a team request together take the personal symbol and share one
        // line.
        f.requestedTeams = {"Core"};
        QTest::newRow("asked myself and through a team")
            << PullRequest(f)
            << QStringList{"Requested from you and team Core [person.fill]", waiting};

        // An explicit false with no team names still yields a team line with a generic wording.
        // The first row leaves requestedDirectly unset and gets no requester line at all.
        f = fields();
        f.requestedDirectly = false;
        QTest::newRow("a team whose name the token could not read")
            << PullRequest(f) << QStringList{"Requested from a team [person.2.fill]", waiting};

        f = fields();
        // Teams set but requestedDirectly left unset: only the teams show, with the team symbol.
        f.requestedTeams = {"Core"};
        QTest::newRow("teams known, me unknown: the teams alone")
            << PullRequest(f) << QStringList{"Requested from team Core [person.2.fill]", waiting};

        // Every re-request line ends with this symbol; a last review in any of the four states
        // produces one.
        const QString rerequested = " [arrow.uturn.backward]";
        const struct {
            const char *name;
            ReviewState state;
            const char *text;
        } reviews[] = {
            {"re-requested after I requested changes", ReviewState::changesRequested,
             "Re-requested: you requested changes on 3 Mar"},
            {"re-requested after I approved", ReviewState::approved,
             "Re-requested: you approved on 3 Mar"},
            {"re-requested after I commented", ReviewState::commented,
             "Re-requested: you commented on 3 Mar"},
            {"re-requested after my review was dismissed", ReviewState::dismissed,
             "Re-requested: your review was dismissed on 3 Mar"},
        };
        for (const auto &r : reviews) {
            f = fields();
            // 15:00 UTC is 10:00 in New York on the same day, and the year matches kNow's, so the
            // short day-and-month form shows without a year.
            f.yourLastReview = LastReview{r.state, "2025-03-03T15:00:00Z"};
            QTest::newRow(r.name) << PullRequest(f)
                                  << QStringList{QLatin1String(r.text) + rerequested, waiting};
        }
        f = fields();
        // A review in the year before kNow's gets the year added to its date.
        f.yourLastReview = LastReview{ReviewState::approved, "2024-12-30T15:00:00Z"};
        QTest::newRow("a review in another year names the year")
            << PullRequest(f)
            << QStringList{"Re-requested: you approved on 30 Dec 2024" + rerequested, waiting};
        f = fields();
        // 02:00 UTC is 21:00 the previous evening in New York (five hours behind), so the shown
        // date is the day before the UTC one.
        f.yourLastReview = LastReview{ReviewState::approved, "2025-03-04T02:00:00Z"};
        QTest::newRow("the review's day is the local one")
            << PullRequest(f)
            << QStringList{"Re-requested: you approved on 3 Mar" + rerequested, waiting};
        f = fields();
        // An unparsable review time still yields the re-request line, just without its date part.
        f.yourLastReview = LastReview{ReviewState::approved, "yesterday"};
        QTest::newRow("a review time that does not parse leaves the date out")
            << PullRequest(f) << QStringList{"Re-requested: you approved" + rerequested, waiting};

        f = fields();
        // The three checks rows reuse one f and change only checks; pending reads as running, with
        // an open ellipsis symbol.
        f.checks = ChecksState::success;
        QTest::newRow("checks passing")
            << PullRequest(f) << QStringList{"Checks: passing [checkmark.circle.fill]", waiting};
        f.checks = ChecksState::failure;
        QTest::newRow("checks failing")
            << PullRequest(f) << QStringList{"Checks: failing [xmark.circle.fill]", waiting};
        f.checks = ChecksState::pending;
        QTest::newRow("checks running")
            << PullRequest(f) << QStringList{"Checks: running [ellipsis.circle]", waiting};

        f = fields();
        // waitingSince takes precedence over creation: 09:00 to 12:00 gives three hours.
        f.waitingSince = "2025-03-05T09:00:00Z";
        QTest::newRow("waiting since the last request, not since it was opened")
            << PullRequest(f) << QStringList{"Waiting 3 hours [clock]"};
        f = fields();
        // With no waitingSince and an unreadable creation time there is nothing to measure from,
        // so no waiting line appears and the list is empty.
        f.createdAt = "not a time";
        QTest::newRow("no time to wait from: no line") << PullRequest(f) << QStringList{};

        f = fields();
        f.requestedDirectly = true;
        f.yourLastReview = LastReview{ReviewState::changesRequested, "2025-03-03T15:00:00Z"};
        f.checks = ChecksState::failure;
        // Waiting since exactly one day before kNow; the expected list fixes the order requester,
        // re-request, checks, waiting.
        f.waitingSince = "2025-03-04T12:00:00Z";
        QTest::newRow("everything, in order")
            << PullRequest(f)
            << QStringList{"Requested from you [person.fill]",
                           "Re-requested: you requested changes on 3 Mar" + rerequested,
                           "Checks: failing [xmark.circle.fill]", "Waiting 1 day [clock]"};
    }
    void reviewerLines() {
        QFETCH(PullRequest, pr);
        QFETCH(QStringList, lines);
        // kNow, kUs and kNewYork are passed in explicitly, so the result does not depend on the
        // system clock, locale or zone.
        QCOMPARE(shown(entryReviewDetails(pr, kNow, kUs, kNewYork)), lines);
    }

    void waiting_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // A start later than now is not shown as a negative count; it reads as less than a minute.
        QTest::newRow("a time ahead of the clock") << -600 << "Waiting less than a minute";
        QTest::newRow("under a minute") << 59 << "Waiting less than a minute";
        QTest::newRow("one minute") << 60 << "Waiting 1 minute";
        QTest::newRow("59 minutes") << 59 * 60 + 59 << "Waiting 59 minutes";
        QTest::newRow("one hour") << 3600 << "Waiting 1 hour";
        QTest::newRow("23 hours") << 24 * 3600 - 1 << "Waiting 23 hours";
        QTest::newRow("one day") << 24 * 3600 << "Waiting 1 day";
        // 3 days plus 7000 s (about 1.9 hours) still reads 3 days. The count is whole units
        // rounded down, in the largest unit that reaches one, so 59 min 59 s reads 59 minutes.
        QTest::newRow("three days") << 3 * 24 * 3600 + 7000 << "Waiting 3 days";
    }
    void waiting() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // The start lies seconds before kNow, so positive rows measure elapsed time and negative
        // rows measure a start in the future.
        QCOMPARE(waitingText(kNow.addSecs(-seconds), kNow), text);
    }

    void markers_data() {
        QTest::addColumn<PullRequest>("pr");
        QTest::addColumn<QString>("marker"); // "symbol standIn", empty for none
        QTest::newRow("a plain entry has none") << PullRequest(fields()) << QString();
        QTest::newRow("a draft") << PullRequest(fields(true)) << "pencil.and.outline Draft";
        auto f = fields(true);
        f.yourLastReview = LastReview{ReviewState::approved, "2025-03-03T15:00:00Z"};
        // Re-requested outranks draft: a draft entry with a last review shows the re-request
        // marker.
        QTest::newRow("re-requested before draft")
            << PullRequest(f) << "arrow.uturn.backward Re-requested";
        // Adding failing checks to the same draft, re-requested entry switches the marker to
        // failing, so failing ranks above both.
        f.checks = ChecksState::failure;
        QTest::newRow("failing checks before everything")
            << PullRequest(f) << "xmark.circle.fill Failing";
        f = fields();
        f.checks = ChecksState::pending;
        // Pending checks alone leave an otherwise plain entry without a marker.
        QTest::newRow("running checks mark nothing") << PullRequest(f) << QString();
    }
    void markers() {
        QFETCH(PullRequest, pr);
        QFETCH(QString, marker);
        const auto m = entryMarker(pr);
        // A missing marker maps to an empty string, so one column covers both outcomes.
        QCOMPARE(m ? m->symbol + u' ' + m->standIn : QString(), marker);
    }

    void allDetailsInOrder() {
        auto f = fields();
        f.requestedDirectly = true;
        const PullRequest pr(f);
        // A last-seen time three hours before kNow, given in New York time.
        const QDateTime since(QDate(2025, 3, 5), QTime(9, 0), kNewYork);
        // The full list must be the general entry lines, then the reviewer lines, then the
        // not-updated-since line, in that order.
        QStringList expected = entryDetailLines(pr, kUs, kNewYork);
        expected << "Requested from you [person.fill]"
                 << "Waiting 4 days [clock]" << notUpdatedSinceText(since, kNow, kUs, kNewYork);
        QCOMPARE(shown(entryDetails(pr, since, kNow, kUs, kNewYork)), expected);
        // An invalid QDateTime passed as since drops only the not-updated-since line.
        expected.removeLast();
        QCOMPARE(shown(entryDetails(pr, QDateTime(), kNow, kUs, kNewYork)), expected);
    }
};

QTEST_GUILESS_MAIN(EntryDetailsTest)
#include "EntryDetailsTest.moc"
