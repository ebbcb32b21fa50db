/*
 * Checks faceValues, which turns the menu inputs and the tray label inputs into the values the app
 * publishes: a count, a refreshing flag, a summary, an error text and the pull requests as JSON
 * text. It also checks changedFaceProperties and facePropertyValues, which name the properties
 * that differ between two FaceValues and carry their current values. The data rows feed one
 * comparison slot. The local ids helper reads back the published JSON in array order, so the rows
 * can check which pull requests are listed and in what order.
 */
#include "app/FaceValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace quorril;

namespace {

// Only the id and the repository vary. The title keeps an underscore and an ampersand so the
// record test can see it come back unchanged through JSON.
PullRequest pr(const QString &id, const QString &repo) {
    return PullRequest(PullRequest::Fields{id,
                                           7,
                                           QStringLiteral("Fix_it & ship"),
                                           QStringLiteral("https://github.com/%1/pull/7").arg(repo),
                                           "open",
                                           false,
                                           User{"octo"},
                                           "2025-01-05T20:04:00Z",
                                           "2025-01-06T09:30:00Z",
                                           {"bug"}});
}

/// Sorted newest first as `prs`, grouped by repository name for display.
RefreshState groupedState() {
    RefreshState s;
    const PullRequest web = pr("1", "team/web");
    const PullRequest api = pr("2", "team/api");
    // prs holds web before api, but groupedPRs holds api first. The expected ids {"2","1"} show
    // that the published list follows the group order, not prs.
    s.prs = {web, api};
    s.groupedPRs = {{QStringLiteral("team/api"), {api}}, {QStringLiteral("team/web"), {web}}};
    return s;
}

// Collects each element's "id" string in array order. Text that is not a JSON array yields an
// empty list.
QStringList ids(const QString &json) {
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
        out << v[QStringLiteral("id")].toString();
    return out;
}

} // namespace

class FaceValuesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void faceShowsWhatTheTrayShows_data() {
        QTest::addColumn<MenuContentInputs>("menu");
        QTest::addColumn<TrayLabelInputs>("label");
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QStringList>("ids");

        const RefreshState grouped = groupedState();
        // With accounts present, the count of 2 and the plural summary are published, and the list
        // runs in group order.
        QTest::newRow("two listed with accounts: count, label, menu order")
            << MenuContentInputs{grouped, true, {}, true} << TrayLabelInputs{2, false, false, true}
            << 2u << "2 pull requests awaiting review"
            << "" << QStringList{"2", "1"};
        // The second menu flag and the last label flag are false here, so the count drops to 0 and
        // the summary reads "No accounts configured" while the list is still published.
        QTest::newRow("demo mode lists pull requests but shows no count")
            << MenuContentInputs{grouped, false, {}, true}
            << TrayLabelInputs{2, false, false, false} << 0u << "No accounts configured"
            << "" << QStringList{"2", "1"};
        RefreshState failed;
        failed.lastError = QStringLiteral("Server error (HTTP 401)");
        // The raw lastError text is not published. The published error text is the message mapped
        // from it.
        QTest::newRow("a failed refresh publishes the friendly message")
            << MenuContentInputs{failed, true, {}, true} << TrayLabelInputs{0, false, true, true}
            << 0u << "0 pull requests awaiting review"
            << "Your token is invalid or expired. Please update it." << QStringList{};
        // This is a copy of failed, so only isRefreshing differs. An empty list that is being
        // refreshed hides the error even though lastError is still set.
        RefreshState loading = failed;
        loading.isRefreshing = true;
        QTest::newRow("while loading an empty list the error is not shown")
            << MenuContentInputs{loading, true, {}, true} << TrayLabelInputs{0, true, true, true}
            << 0u << "0 pull requests awaiting review"
            << "" << QStringList{};
        // The status text and a false last menu flag lead to the generic message, while the count
        // and the list stay as in the first row.
        QTest::newRow("account errors publish what the status block says")
            << MenuContentInputs{grouped, true, QStringLiteral("3 accounts have errors"), false}
            << TrayLabelInputs{2, false, true, true} << 2u << "2 pull requests awaiting review"
            << "Something went wrong. Please try again." << QStringList{"2", "1"};
    }
    void faceShowsWhatTheTrayShows() {
        QFETCH(MenuContentInputs, menu);
        QFETCH(TrayLabelInputs, label);
        QFETCH(uint, count);
        QFETCH(QString, summary);
        QFETCH(QString, errorText);
        QFETCH(QStringList, ids);
        const FaceValues values = faceValues(menu, label);
        QCOMPARE(values.count, count);
        // Refreshing has no column of its own, because it is expected to pass straight through
        // from the label inputs.
        QCOMPARE(values.refreshing, label.isRefreshing);
        QCOMPARE(values.summary, summary);
        QCOMPARE(values.errorText, errorText);
        // The :: prefix reaches the namespace helper, which the fetched ids variable shadows.
        QCOMPARE(::ids(values.pullRequests), ids);
    }

    void pullRequestsAreTheListRecords() {
        const FaceValues values =
            faceValues({groupedState(), true, {}, true}, TrayLabelInputs{2, false, false, true});
        const QJsonObject first =
            QJsonDocument::fromJson(values.pullRequests.toUtf8()).array().first().toObject();
        // QJsonObject::keys() is sorted, so this list is alphabetical. Adding, dropping or
        // renaming a record key breaks this check.
        QCOMPARE(first.keys(),
                 (QStringList{"author", "checks", "createdAt", "id", "isDraft", "labels", "number",
                              "repository", "requestedDirectly", "requestedTeams", "state", "title",
                              "updatedAt", "url", "waitingSince", "yourLastReview"}));
        QCOMPARE(first[QStringLiteral("title")].toString(), QStringLiteral("Fix_it & ship"));
        QCOMPARE(first[QStringLiteral("repository")].toString(), QStringLiteral("team/api"));
    }

    void onlyChangedPropertiesAreAnnounced() {
        const FaceValues before =
            faceValues({groupedState(), true, {}, true}, TrayLabelInputs{2, false, false, true});
        QCOMPARE(changedFaceProperties(before, before), QStringList());
        FaceValues refreshing = before;
        refreshing.refreshing = true;
        // Only the field that changed is named. Comparing a value with itself at 114 names
        // nothing.
        QCOMPARE(changedFaceProperties(before, refreshing), QStringList{"Refreshing"});
        const FaceValues empty =
            faceValues({RefreshState{}, true, {}, true}, TrayLabelInputs{0, false, false, true});
        const QStringList changed = changedFaceProperties(before, empty);
        // Refreshing and errorText are the same in both values, so they are absent. The names come
        // in a fixed order, Count, Summary, PullRequests, which is not alphabetical.
        QCOMPARE(changed, (QStringList{"Count", "Summary", "PullRequests"}));
        const QVariantMap carried = facePropertyValues(empty, changed);
        // A QVariantMap sorts its keys, so this order differs from the changed list. Count must be
        // carried as an unsigned int, and an empty list as the text "[]".
        QCOMPARE(carried.keys(), (QStringList{"Count", "PullRequests", "Summary"}));
        QCOMPARE(carried.value("Count").typeId(), QMetaType::UInt);
        QCOMPARE(carried.value("PullRequests").toString(), QStringLiteral("[]"));
    }
};

QTEST_GUILESS_MAIN(FaceValuesTest)
#include "FaceValuesTest.moc"
