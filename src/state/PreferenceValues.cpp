/*
 * Reads stored preference values loosely and holds them within bounds. Each reader turns an
 * untyped stored value into a typed one or into nothing, and callers fall back to defaults.
 * Enumeration texts map to values by their position in fixed lists, so each list's order must
 * match its enumeration.
 */
#include "state/PreferenceValues.h"

#include "models/Text.h"

#include <algorithm>
#include <cmath>

namespace quorril {

std::optional<bool> storedBoolean(const QVariant &value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString();
        // Only these exact lowercase texts count; "True" or "1" read as nothing.
        if (s == QLatin1String("true"))
            return true;
        if (s == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<double> storedNumber(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::QString:
        return parseDecimalNumber(value.toString());
    default:
        return std::nullopt;
    }
}

double storedRefreshInterval(const QVariant &value) {
    const auto n = storedNumber(value);
    // Example: "0" or -5 reads 600. A stored 30 passes here and is only raised to 60 by
    // clampedRefreshInterval.
    if (!n || !std::isfinite(*n) || *n <= 0)
        return kDefaultRefreshInterval;
    return *n;
}

double clampedRefreshInterval(double seconds) {
    // NaN would pass through std::clamp unchanged, and infinity would become the maximum; both
    // read the default instead.
    if (!std::isfinite(seconds))
        return kDefaultRefreshInterval;
    return std::clamp(seconds, kMinRefreshInterval, kMaxRefreshInterval);
}

bool isAllowedRefreshInterval(double seconds) {
    return std::isfinite(seconds) && seconds >= kMinRefreshInterval &&
           seconds <= kMaxRefreshInterval;
}

const QStringList &trayIconStyleTexts() {
    static const QStringList texts = {QStringLiteral("auto"), QStringLiteral("light"),
                                      QStringLiteral("dark")};
    return texts;
}

QString trayIconStyleText(TrayIconStyle style) {
    // The enumerator's value is used as the index, so the enumerators must stay 0, 1, 2 in list
    // order.
    return trayIconStyleTexts().at(static_cast<int>(style));
}

std::optional<TrayIconStyle> parseTrayIconStyle(QStringView text) {
    // Case-sensitive exact match; the index found is cast straight back to the enumeration.
    const qsizetype index = trayIconStyleTexts().indexOf(text.toString());
    if (index < 0)
        return std::nullopt;
    return static_cast<TrayIconStyle>(index);
}

const QStringList &teamRequestsTexts() {
    static const QStringList texts = {QStringLiteral("show"), QStringLiteral("apart"),
                                      QStringLiteral("hide")};
    return texts;
}

QString teamRequestsText(TeamRequests mode) {
    return teamRequestsTexts().at(static_cast<int>(mode));
}

std::optional<TeamRequests> parseTeamRequests(QStringView text) {
    const qsizetype index = teamRequestsTexts().indexOf(text.toString());
    if (index < 0)
        return std::nullopt;
    return static_cast<TeamRequests>(index);
}

int clampedMenuEntryLimit(std::optional<double> stored) {
    if (!stored || !std::isfinite(*stored))
        return kDefaultMenuEntryLimit;
    // Rounds before clamping. For example, 2.4 rounds to 2 and is raised to 3, 7.5 rounds to 8,
    // and 1e9 becomes 50.
    return int(
        std::clamp(std::round(*stored), double(kMinMenuEntryLimit), double(kMaxMenuEntryLimit)));
}

} // namespace quorril
