#pragma once

#include <QString>

#include <optional>

namespace quorril {

/// The accessibility label while no account is enabled.
inline constexpr const char16_t *kNoAccountsLabel = u"No accounts configured";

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
    QString accessibilityLabel;
    QString accessibilityValue;

    /// The accessibility label, and the value on a second line when there is one.
    QString toolTip() const;

    bool operator==(const TrayLabel &) const = default;
};

TrayLabel trayLabel(const TrayLabelInputs &inputs);

} // namespace quorril
