#pragma once

#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace quorril {

/// The shortest and longest refresh interval the program runs with, in seconds.
inline constexpr double kMinRefreshInterval = 60;
inline constexpr double kMaxRefreshInterval = 24 * 60 * 60;
/// What an absent or unusable interval reads as.
inline constexpr double kDefaultRefreshInterval = 600;

/// A Boolean as stored: a bool, or the text the INI format turns it into.
std::optional<bool> storedBoolean(const QVariant &value);
/// A number as stored: any numeric type, or a decimal text.
std::optional<double> storedNumber(const QVariant &value);

/// The refresh interval a stored value stands for, before any bounds: absent, not numeric, not
/// finite or not above 0 reads the default.
double storedRefreshInterval(const QVariant &value);
/// The interval the program runs with: the stored one held within the allowed bounds.
double clampedRefreshInterval(double seconds);
bool isAllowedRefreshInterval(double seconds);

/// How many entries the tray menu lists at most, and the bounds a stored value is held within.
inline constexpr int kDefaultMenuEntryLimit = 10;
inline constexpr int kMinMenuEntryLimit = 3;
inline constexpr int kMaxMenuEntryLimit = 50;
/// The limit a stored number stands for: none or one that is not finite reads the default, a
/// fraction rounds, and the result is held within the bounds.
int clampedMenuEntryLimit(std::optional<double> stored);

/// How the tray icon is drawn: to suit the panel, or always light (for a dark panel) or dark.
enum class TrayIconStyle { automatic, light, dark };

/// The stored texts of the styles, in the order of the enumeration: "auto", "light", "dark".
const QStringList &trayIconStyleTexts();
QString trayIconStyleText(TrayIconStyle style);
/// The style a stored text names; none for any other text, whatever its case.
std::optional<TrayIconStyle> parseTrayIconStyle(QStringView text);

/// Where entries asked of me only through one of my teams go: with mine, after them under a
/// header of their own, or nowhere (neither listed, counted nor announced).
enum class TeamRequests { show, apart, hide };

/// The stored texts, in the order of the enumeration: "show", "apart", "hide".
const QStringList &teamRequestsTexts();
QString teamRequestsText(TeamRequests mode);
std::optional<TeamRequests> parseTeamRequests(QStringView text);

} // namespace quorril
