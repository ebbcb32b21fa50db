/*
 * Derives what the tray item shows from the refresh state, the error flag, the account state and
 * the count, and joins the accessibility texts into the tooltip. trayLabel makes every choice; the
 * tooltip and badge helpers only format its fields.
 */
#include "views/menubar/TrayLabel.h"

#include <QCoreApplication>

namespace quorril {

QString TrayLabel::toolTip() const {
    if (accessibilityValue.isEmpty())
        return accessibilityLabel;
    return accessibilityLabel + QLatin1Char('\n') + accessibilityValue;
}

TrayLabel trayLabel(const TrayLabelInputs &in) {
    TrayLabel label;
    // The order sets priority: a refresh under way shows the spinning arrow even when the last
    // fetch failed, and an error hides the pull-request symbol.
    if (in.isRefreshing) {
        label.symbol = QStringLiteral("arrow.clockwise");
        label.spins = true;
    } else if (in.hasError) {
        label.symbol = QStringLiteral("exclamationmark.triangle.fill");
    } else if (in.hasEnabledAccounts && in.prCount != 0) {
        label.symbol = QStringLiteral("arrow.trianglehead.pull");
    } else if (in.hasEnabledAccounts) {
        label.symbol = QStringLiteral("checkmark.circle.fill");
    } else {
        label.symbol = QStringLiteral("person.crop.circle.badge.questionmark");
    }
    // With no enabled account or a count of 0 both count fields stay absent; for example 150 gives
    // countText "150" and badgeText "99+".
    if (in.hasEnabledAccounts && in.prCount > 0) {
        label.countText = QString::number(in.prCount);
        label.badgeText = trayBadgeText(in.prCount);
    }
    // Assistive technology hears "1 pull requests" in English; the English plural file keeps it.
    label.accessibilityLabel =
        in.hasEnabledAccounts
            ? QCoreApplication::translate("TrayLabel", "%n pull requests awaiting review", nullptr,
                                          int(in.prCount))
            : QCoreApplication::translate("TrayLabel", kNoAccountsLabel);
    // While refreshing, the tooltip gets a second line, for example "3 pull requests awaiting
    // review" then "Refreshing".
    if (in.isRefreshing)
        //: Tray tooltip's second line while the pull requests are being fetched
        label.accessibilityValue = QCoreApplication::translate("TrayLabel", "Refreshing");
    return label;
}

std::optional<QString> trayBadgeText(qint64 count) {
    if (count < 1)
        return std::nullopt;
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

} // namespace quorril
