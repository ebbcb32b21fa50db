/*
 * Tests the decisions behind each row of the list window. It covers how ages, second lines and
 * accessible names are worded, and how titles are flattened, capped and elided on whole
 * characters. It also covers how the search filter matches, how the entry model hides filtered
 * entries along with headers left empty, and how the remembered window state is read and stored.
 * Entries come from the pr helper measured against a fixed kNow, so the default update time is two
 * hours old. Texts from the server arrive wrapped in directional isolate marks, and seen strips
 * them wherever a test compares what a reader sees.
 */
#include "views/EntryDetails.h"
#include "views/listwindow/ListEntryModel.h"
#include "views/listwindow/ListFilter.h"
#include "views/listwindow/ListRowText.h"
#include "views/listwindow/ListWindowMemory.h"

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace quorril;

namespace {

// The fixed clock for every age. The pr helper's default update time is two hours before it, and
// its creation time three days and four hours before.
const QDateTime kNow(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

PullRequest pr(const QString &title, const QString &repo = QStringLiteral("team/web"),
               const QString &author = QStringLiteral("octo"),
               const QStringList &labels = {QStringLiteral("bug")},
               const QString &updated = QStringLiteral("2026-03-04T10:00:00Z"), qint64 number = 7) {
    // The id joins title and repository, so entries that differ in either stay distinct. The
    // address is built from repository and number, which rowOfAddress later looks up.
    return PullRequest(
        PullRequest::Fields{title + repo, number, title,
                            QStringLiteral("https://github.com/%1/pull/%2").arg(repo).arg(number),
                            QStringLiteral("open"), false, User{author},
                            QStringLiteral("2026-03-01T08:00:00Z"), updated, labels});
}

MenuRow entryRow(const PullRequest &p) {
    MenuRow row;
    row.kind = MenuRow::Kind::pullRequest;
    row.pullRequest = p;
    return row;
}

// Group headers carry only their text, while entry rows carry the whole pull request.
MenuRow headerRow(const QString &name) {
    MenuRow row;
    row.kind = MenuRow::Kind::groupHeader;
    row.text = name;
    return row;
}

/// The text with the isolating marks around server texts taken out, as a reader sees it.
QString seen(QString text) {
    // Removes every U+2068 first-strong isolate and U+2069 pop-isolate mark, wherever it occurs.
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

/// Whether `shown` begins with whole user-perceived characters of `line` (an ellipsis after).
bool cutAtCharacterBoundary(const QString &line, const QString &shown) {
    // The kept text must be a prefix of the original, but that alone would pass a cut inside a
    // combining sequence. So the grapheme finder then checks the cut position: keeping only the e
    // of an e with a combining acute stops mid-character and fails.
    QString kept = shown;
    if (kept.endsWith(QChar(0x2026)))
        kept.chop(1);
    // Qt keeps the joining form of the last Arabic letter before the ellipsis with a joiner.
    if (kept.endsWith(QChar(0x200D)))
        kept.chop(1);
    if (!line.startsWith(kept))
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    finder.setPosition(kept.size());
    return finder.isAtBoundary();
}

// Headers keep their text unchanged and entries get two leading spaces, so the expected lists show
// the grouping at a glance.
QStringList shownTexts(const ListEntryModel &model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const bool header = index.data(ListEntryModel::IsHeaderRole).toBool();
        out << (header ? QString() : QStringLiteral("  ")) + index.data().toString();
    }
    return out;
}

} // namespace

class ListRowDecisionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the short on-screen form with the spelled-out form returned when the third
    // argument is true.
    void agesReadShortOnScreenAndWholeWhenSpoken_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("seconds") << qint64(59) << "just now"
                                 << "just now";
        QTest::newRow("a server clock a little ahead") << qint64(-30) << "just now"
                                                       << "just now";
        QTest::newRow("one minute") << qint64(60) << "1 min ago"
                                    << "1 minute ago";
        QTest::newRow("just under an hour") << qint64(3599) << "59 min ago"
                                            << "59 minutes ago";
        // 2 hours 59 seconds reads 2 h: the count is rounded down in the largest unit that reaches
        // one.
        QTest::newRow("two hours") << qint64(2 * 3600 + 59) << "2 h ago"
                                   << "2 hours ago";
        QTest::newRow("one day") << qint64(86400) << "1 d ago"
                                 << "1 day ago";
        // 42 days reads one month rather than six weeks, so no week unit sits between days and
        // months at this age.
        QTest::newRow("six weeks") << qint64(42 * 86400) << "1 mo ago"
                                   << "1 month ago";
        QTest::newRow("two years") << qint64(2 * 365 * 86400) << "2 y ago"
                                   << "2 years ago";
    }
    void agesReadShortOnScreenAndWholeWhenSpoken() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(relativeAgeText(kNow.addSecs(-secondsAgo), kNow), shown);
        QCOMPARE(relativeAgeText(kNow.addSecs(-secondsAgo), kNow, true), spoken);
    }

    void secondLineAndAccessibleName_data() {
        QTest::addColumn<PullRequest>("entry");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("name");
        // Details join repository with number, author, age and labels using middle-dot separators,
        // with labels joined by commas. The accessible name is a sentence without the number or
        // the labels.
        QTest::newRow("labels after the age")
            << pr("Fix login", "team/web", "octo", {"bug", "ui"})
            << "team/web #7 \u00B7 octo \u00B7 updated 2 h ago \u00B7 bug, ui"
            << "Fix login in team/web by octo, updated 2 hours ago";
        // With no labels the line ends at the age, without a dangling separator.
        QTest::newRow("no labels, no trailing separator")
            << pr("Add cache", "team/api", "hubot", {})
            << "team/api #7 \u00B7 hubot \u00B7 updated 2 h ago"
            << "Add cache in team/api by hubot, updated 2 hours ago";
        // An unparsable update time drops the age from both texts.
        QTest::newRow("an update time that does not read leaves the age out")
            << pr("Old", "team/web", "octo", {}, "yesterday") << "team/web #7 \u00B7 octo"
            << "Old in team/web by octo";
    }
    void secondLineAndAccessibleName() {
        QFETCH(PullRequest, entry);
        QFETCH(QString, details);
        QFETCH(QString, name);
        // The isolate marks that listRowDetailsText puts around server texts are stripped before
        // comparing.
        QCOMPARE(seen(listRowDetailsText(entry, kNow)), details);
        QCOMPARE(listRowAccessibleName(entry, kNow), name);
    }

    void aRightToLeftAuthorKeepsTheSeparatorsInPlace() {
        // The author here is written in a right-to-left script.
        const QString details =
            listRowDetailsText(pr("x", "team/web", QStringLiteral("\u05D3\u05E0\u05D4")), kNow);
        // Each server text sits in its own isolate, so the bidi algorithm cannot reorder the
        // separators around it.
        QVERIFY(details.contains(QStringLiteral("\u2068\u05D3\u05E0\u05D4\u2069 \u00B7 ")));
        QVERIFY(details.startsWith(QStringLiteral("\u2068team/web\u2069 #7")));
        // Despite the right-to-left author, the line as a whole runs left to right.
        QCOMPARE(rowLineDirection(details), Qt::LeftToRight);
    }

    void rowLinesAreOneLineOfWholeCharacters_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        // Each break becomes one space; the CR LF pair gives a single space, not two.
        QTest::newRow("line breaks and tabs become spaces") << "Fix\nlogin\r\nnow\tplease"
                                                            << "Fix login now please";
        QTest::newRow("an emoji sequence stays whole")
            << "Ship it \U0001F468\u200D\U0001F469\u200D\U0001F467 now"
            << "Ship it \U0001F468\u200D\U0001F469\u200D\U0001F467 now";
        QTest::newRow("right-to-left text is left as written")
            << "\u05EA\u05D9\u05E7\u05D5\u05DF \u05D1\u05D0\u05D2"
            << "\u05EA\u05D9\u05E7\u05D5\u05DF \u05D1\u05D0\u05D2";
        // Titles are capped at 400 characters plus an ellipsis before any font measurement takes
        // place.
        QTest::newRow("ten thousand characters are cut long before measuring")
            << QString(10000, u'a') << QString(400, u'a') + QChar(0x2026);
        // The cap counts characters, not UTF-16 units. Each emoji is a surrogate pair, so 400
        // emoji fill 800 units and none of them is split.
        QTest::newRow("ten thousand emoji are cut between two of them")
            << QString(QStringLiteral("\U0001F600")).repeated(10000)
            << QString(QStringLiteral("\U0001F600")).repeated(400) + QChar(0x2026);
    }
    void rowLinesAreOneLineOfWholeCharacters() {
        QFETCH(QString, title);
        QFETCH(QString, line);
        QCOMPARE(rowLineText(title), line);
    }

    // Rows mix scripts and clusters of several code points, such as joined emoji sequences and
    // letters with combining accents, where a cut by code unit would break a visible character.
    void elisionCutsBetweenCharactersInTheLinesDirection_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("a long Latin title")
            << QStringLiteral("Refactor the scheduler so that every queue drains in order")
                   .repeated(3)
            << Qt::LeftToRight;
        QTest::newRow("a Hebrew title")
            << QStringLiteral("\u05EA\u05D9\u05E7\u05D5\u05DF ").repeated(40) << Qt::RightToLeft;
        QTest::newRow("an Arabic title with a Latin word")
            << QStringLiteral(
                   "\u0625\u0635\u0644\u0627\u062D API \u0644\u0644\u062E\u0627\u062F\u0645 ")
                   .repeated(20)
            << Qt::RightToLeft;
        QTest::newRow("family emoji, each several code points")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")
                   .repeated(60)
            << Qt::LeftToRight;
        QTest::newRow("combining accents")
            << QStringLiteral("e\u0301a\u0308").repeated(200) << Qt::LeftToRight;
    }
    void elisionCutsBetweenCharactersInTheLinesDirection() {
        QFETCH(QString, title);
        QFETCH(Qt::LayoutDirection, direction);
        const QFontMetrics metrics{QFont()};
        const QString line = rowLineText(title);
        // The line direction follows its script: the Hebrew row and the Arabic row with an
        // embedded Latin word run right to left.
        QCOMPARE(rowLineDirection(line), direction);
        // Widths from zero up to a few hundred pixels. Each elided result must fit and must stop
        // on a grapheme boundary.
        for (int width : {0, 37, 120, 333}) {
            const QString shown = elideRowLine(line, metrics, width);
            // At width 0 an ellipsis alone may remain, so the bound is the larger of the width and
            // the ellipsis width.
            QVERIFY2(metrics.horizontalAdvance(shown) <=
                         std::max(width, metrics.horizontalAdvance(QChar(0x2026))),
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(shown)));
            QVERIFY2(cutAtCharacterBoundary(line, shown),
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(shown)));
        }
        // Wide enough for everything: nothing is cut.
        QCOMPARE(elideRowLine(line, metrics, metrics.horizontalAdvance(line) + 10), line);
    }

    void filterMatches_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        // The entry: "Fix Login flow" in team/Web-App by Octo-Cat, labelled "needs review", "UI".
        QTest::newRow("nothing typed matches everything") << "" << true;
        // Blank queries yield no terms and match everything.
        QTest::newRow("only spaces match everything") << "   " << true;
        QTest::newRow("part of the title, other case") << "login" << true;
        QTest::newRow("the repository") << "web-app" << true;
        QTest::newRow("the owner") << "TEAM/" << true;
        QTest::newRow("the author") << "octo-cat" << true;
        QTest::newRow("a label with a space, both words") << "needs review" << true;
        // Each whitespace-separated term is matched on its own, in any field and regardless of
        // case; all terms must match.
        QTest::newRow("words from different fields") << "flow octo ui" << true;
        // One term found in no field fails the whole query.
        QTest::newRow("one word that matches nothing") << "flow gitlab" << false;
        // Fields are not searched as one run, so a term that crosses from the title into the
        // repository does not match.
        QTest::newRow("a phrase that spans two fields") << "flowteam" << false;
        // The number is not part of the searched text.
        QTest::newRow("the number is not searched") << "#7" << false;
    }
    void filterMatches() {
        QFETCH(QString, query);
        QFETCH(bool, matches);
        const PullRequest entry =
            pr(QStringLiteral("Fix Login flow"), QStringLiteral("team/Web-App"),
               QStringLiteral("Octo-Cat"), {QStringLiteral("needs review"), QStringLiteral("UI")});
        // Matching takes the entry's prepared search text and the query's split terms as separate
        // inputs.
        QCOMPARE(listFilterMatches(listFilterText(entry), listFilterTerms(query)), matches);
    }

    void theModelHidesHeadersWhoseEntriesAreFilteredOut() {
        ListEntryModel model;
        // Two groups with three entries in all. The third gets number 8, so its address differs
        // from the second's.
        model.setRows({headerRow("team/api"), entryRow(pr("Add cache", "team/api")),
                       headerRow("team/web"), entryRow(pr("Fix login", "team/web")),
                       entryRow(pr("Cache busting", "team/web", "octo", {}, {}, 8))},
                      kNow);
        QCOMPARE(shownTexts(model), (QStringList{"team/api", "  Add cache", "team/web",
                                                 "  Fix login", "  Cache busting"}));
        QCOMPARE(model.entryCount(), 3);
        QVERIFY(!model.isFiltered());

        // The word cache matches one entry in each group, regardless of case, so both headers
        // stay.
        model.setFilter(QStringLiteral("cache"));
        QCOMPARE(shownTexts(model),
                 (QStringList{"team/api", "  Add cache", "team/web", "  Cache busting"}));
        QCOMPARE(model.shownEntryCount(), 2);
        QCOMPARE(model.entryCount(), 3);
        QVERIFY(model.isFiltered());
        // rowOfAddress answers in shown rows: the number-8 entry is row 3 after filtering, and the
        // hidden number-7 entry gives -1.
        QCOMPARE(model.rowOfAddress(QStringLiteral("https://github.com/team/web/pull/8")), 3);
        QCOMPARE(model.rowOfAddress(QStringLiteral("https://github.com/team/web/pull/7")), -1);
        // entryAt gives nothing for a header row and the entry for an entry row.
        QVERIFY(!model.entryAt(0));
        QCOMPARE(model.entryAt(1)->pullRequest.title(), QStringLiteral("Add cache"));

        model.setFilter(QStringLiteral("login"));
        // Only team/web has a match, so the team/api header is hidden along with its entry.
        QCOMPARE(shownTexts(model), (QStringList{"team/web", "  Fix login"}));
        model.setFilter(QStringLiteral("nothing like it"));
        QCOMPARE(shownTexts(model), QStringList{});
        QCOMPARE(model.shownEntryCount(), 0);
        // A refresh keeps the search.
        model.setRows({entryRow(pr("Fix login again"))}, kNow);
        // The new row does not match the kept query, so nothing shows until the filter is cleared.
        QCOMPARE(shownTexts(model), QStringList{});
        model.setFilter({});
        QCOMPARE(shownTexts(model), QStringList{"  Fix login again"});
        // Headers are read, not chosen.
        model.setRows({headerRow("team/api"), entryRow(pr("Add cache", "team/api"))}, kNow);
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable));
        QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable);
        // AccessibleTextRole carries the same sentence that listRowAccessibleName builds.
        QCOMPARE(model.index(1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Add cache in team/api by octo, updated 2 hours ago"));
    }

    void rowsCarryTheTraysMarkerBeforeTheTitle() {
        // This entry is a draft with failing checks. The copy below stays a draft but passes its
        // checks and gets its own address.
        PullRequest::Fields failing{"1",
                                    1,
                                    "Failing",
                                    "https://github.com/o/r/pull/1",
                                    "open",
                                    true,
                                    User{"octo"},
                                    "2026-03-01T08:00:00Z",
                                    "2026-03-01T08:00:00Z",
                                    {}};
        failing.checks = ChecksState::failure;
        PullRequest::Fields draft = failing;
        draft.checks = ChecksState::success;
        draft.htmlURL = "https://github.com/o/r/pull/2";
        ListEntryModel model;
        model.setRows({headerRow("o/r"), entryRow(PullRequest(failing)),
                       entryRow(PullRequest(draft)), entryRow(pr("Plain"))},
                      kNow);
        // MarkerSymbolRole gives the symbol name, or an empty string for header rows and entries
        // without a marker.
        const auto marker = [&model](int row) {
            return model.index(row, 0).data(ListEntryModel::MarkerSymbolRole).toString();
        };
        QCOMPARE(marker(0), QString());
        // Failing checks come before the draft, as in the tray.
        QCOMPARE(marker(1), entryMarker(PullRequest(failing))->symbol);
        QCOMPARE(marker(2), QStringLiteral("pencil.and.outline"));
        // The plain entry from pr has no marker.
        QCOMPARE(marker(3), QString());
    }

    void memoryReadsWhatItCanOfAStoredFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<ListWindowMemory>("memory");
        const QString address = QStringLiteral("https://github.com/team/web/pull/7");
        // Each row maps stored bytes to the memory expected back. Fields that do not read are
        // dropped one by one, rather than discarding the whole file.
        QTest::newRow("everything")
            << QByteArray("{\"width\": 900, \"height\": 600, \"listShare\": 0.4,"
                          "\"selected\": \"https://github.com/team/web/pull/7\"}")
            << ListWindowMemory{QSize(900, 600), 0.4, address};
        // An empty file, text that is not JSON, and a JSON array each give the default memory.
        QTest::newRow("an empty file") << QByteArray() << ListWindowMemory{};
        QTest::newRow("not JSON") << QByteArray("width=900") << ListWindowMemory{};
        QTest::newRow("an array") << QByteArray("[900, 600]") << ListWindowMemory{};
        // A width without a height gives no size, and a share of exactly 1 is not kept, yet the
        // selection still reads.
        QTest::newRow("a size without a height, a share of one")
            << QByteArray("{\"width\": 900, \"listShare\": 1, \"selected\": \"x\"}")
            << ListWindowMemory{QSize(), std::nullopt, "x"};
        // Negative and very large sizes are rejected, and a share stored as a string is ignored.
        QTest::newRow("negative and huge sizes, a share as text")
            << QByteArray("{\"width\": -5, \"height\": 99999999, \"listShare\": \"0.5\"}")
            << ListWindowMemory{};
        // A selection that is not a string is left empty, while the valid size is kept.
        QTest::newRow("a selected entry that is no text")
            << QByteArray("{\"width\": 500, \"height\": 400, \"selected\": 7}")
            << ListWindowMemory{QSize(500, 400), std::nullopt, {}};
    }
    void memoryReadsWhatItCanOfAStoredFile() {
        QFETCH(QByteArray, file);
        QFETCH(ListWindowMemory, memory);
        // The comparison relies on ListWindowMemory's equality covering size, share and selection.
        QCOMPARE(ListWindowMemory::fromJson(file), memory);
    }

    void memoryLivesInTheStateFolder() {
        QTemporaryDir home;
        // The state folder is pointed at a temporary directory before the path is resolved, and
        // standardFilePath is expected to build on that variable.
        qputenv("XDG_STATE_HOME", home.path().toUtf8());
        const QString path = ListWindowMemory::standardFilePath();
        QCOMPARE(path, home.filePath(QStringLiteral("quorril/list-window.json")));
        // Loading a file that does not exist yet gives the default memory.
        QCOMPARE(ListWindowMemory::load(path), ListWindowMemory{});
        const ListWindowMemory memory{
            QSize(700, 500), 0.3,
            QStringLiteral("https://gitlab.example.com/a/b/-/merge_requests/1")};
        memory.save(path);
        QCOMPARE(ListWindowMemory::load(path), memory);
        // A later, smaller state replaces it whole.
        ListWindowMemory{QSize(640, 480), std::nullopt, {}}.save(path);
        QCOMPARE(ListWindowMemory::load(path),
                 (ListWindowMemory{QSize(640, 480), std::nullopt, {}}));
    }
};

// Lets ListWindowMemory serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(quorril::ListWindowMemory)

QTEST_MAIN(ListRowDecisionsTest)
#include "ListRowDecisionsTest.moc"
