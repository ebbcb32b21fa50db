#pragma once

#include <QString>

#include <optional>

namespace quorril {

/// The accessibility label while no account is enabled, in English; the tray shows it translated.
inline constexpr const char *kNoAccountsLabel =
    QT_TRANSLATE_NOOP("TrayLabel", "No accounts configured");

struct TrayLabelInputs {
    qint64 prCount = 0;
    bool isRefreshing = false;
    bool hasError = false;
    bool hasEnabledAccounts = false;
};

/// What the tray item shows: icon, optional count, and what it says to assistive technology.
struct TrayLabel {
    QString symbol;
    bool spins = false;
    /// Absent, never empty, when there is nothing to count.
    std::optional<QString> countText;
    /// The count as the icon's badge shows it: capped so that it stays legible at panel sizes.
    std::optional<QString> badgeText;
    QString accessibilityLabel;
    QString accessibilityValue;

    /// The accessibility label, and the value on a second line when there is one.
    QString toolTip() const;

    bool operator==(const TrayLabel &) const = default;
};

TrayLabel trayLabel(const TrayLabelInputs &inputs);

/// The badge for a count: the number up to 99, "99+" from 100 on; none below 1.
std::optional<QString> trayBadgeText(qint64 count);

} // namespace quorril
