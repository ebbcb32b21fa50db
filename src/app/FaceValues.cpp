/*
 * Builds the values the bus object publishes and compares two sets of them. faceValues flattens
 * the grouped pull requests and takes the count and summary from the tray label.
 * changedFaceProperties and facePropertyValues let DBusFace send only the properties that differ,
 * under their bus names.
 */
#include "app/FaceValues.h"

#include "app/ListReport.h"
#include "views/menubar/MenuRows.h"

#include <QJsonDocument>

namespace quorril {

FaceValues faceValues(const MenuContentInputs &menu, const TrayLabelInputs &labelInputs) {
    const TrayLabel label = trayLabel(labelInputs);
    QList<PullRequest> shown;
    for (const PullRequestGroup &group : menu.refreshState.groupedPRs)
        shown += group.pullRequests;
    FaceValues values;
    // The count comes from the label's count text. With no text, or text that is not a whole
    // number, toUInt gives 0.
    values.count = label.countText ? label.countText->toUInt() : 0;
    values.refreshing = labelInputs.isRefreshing;
    values.summary = label.accessibilityLabel;
    // An empty text means no error is shown.
    values.errorText = statusBlockErrorMessage(menu).value_or(QString());
    values.pullRequests =
        QString::fromUtf8(QJsonDocument(pullRequestsJson(shown)).toJson(QJsonDocument::Compact));
    return values;
}

QStringList changedFaceProperties(const FaceValues &before, const FaceValues &after) {
    QStringList names;
    if (before.count != after.count)
        names << QStringLiteral("Count");
    if (before.refreshing != after.refreshing)
        names << QStringLiteral("Refreshing");
    if (before.summary != after.summary)
        names << QStringLiteral("Summary");
    if (before.errorText != after.errorText)
        names << QStringLiteral("ErrorText");
    if (before.pullRequests != after.pullRequests)
        names << QStringLiteral("PullRequests");
    if (before.accounts != after.accounts)
        names << QStringLiteral("Accounts");
    return names;
}

QVariantMap facePropertyValues(const FaceValues &values, const QStringList &names) {
    // These keys must match the names in changedFaceProperties. A name missing here would be sent
    // as an invalid QVariant.
    const QVariantMap all{{QStringLiteral("Count"), values.count},
                          {QStringLiteral("Refreshing"), values.refreshing},
                          {QStringLiteral("Summary"), values.summary},
                          {QStringLiteral("ErrorText"), values.errorText},
                          {QStringLiteral("PullRequests"), values.pullRequests},
                          {QStringLiteral("Accounts"), values.accounts}};
    QVariantMap picked;
    for (const QString &name : names)
        picked.insert(name, all.value(name));
    return picked;
}

} // namespace quorril
