/*
 * Reads and writes the user's preferences through SettingsStore, using one static table that gives
 * every key its type, the value an absent key reads as and, for enum-like texts, the allowed
 * choices. Each typed getter takes the raw stored QVariant and applies that key's own default and
 * bounds. value() maps a table row to its typed getter, so currentValues() can take a typed
 * snapshot of every key into m_known. wrote() and reload() compare fresh typed reads against
 * m_known and signal the notifier only for keys whose typed value actually moved. The constructor
 * fills m_known first, so those comparisons always have a baseline.
 */
#include "state/Preferences.h"

#include "models/Text.h"
#include "platform/Log.h"
#include "state/PreferenceValues.h"

#include <QStandardPaths>

#include <utility>

namespace quorril {

// Built once on first call and shared by every caller. Only the trayIconStyle and teamRequests
// rows carry choices; their absent values are the enum defaults turned into text, matching what
// value() returns for them.
const QList<PreferenceKey> &preferenceKeys() {
    using namespace PreferenceKeys;
    static const QList<PreferenceKey> keys = {
        {isDemoMode, PreferenceType::boolean, false, {}},
        {refreshInterval, PreferenceType::number, 600.0, {}},
        {sortNewestFirst, PreferenceType::boolean, true, {}},
        {filterDrafts, PreferenceType::boolean, false, {}},
        {groupByRepo, PreferenceType::boolean, false, {}},
        {excludedLabels, PreferenceType::text, QString(), {}},
        {hasCompletedOnboarding, PreferenceType::boolean, false, {}},
        {providerAccounts, PreferenceType::bytes, QByteArray(), {}},
        {notifyNewReviews, PreferenceType::boolean, true, {}},
        {trayIconStyle, PreferenceType::text, trayIconStyleText(TrayIconStyle::automatic),
         trayIconStyleTexts()},
        {excludedRepositories, PreferenceType::text, QString(), {}},
        {hideBots, PreferenceType::boolean, false, {}},
        {teamRequests, PreferenceType::text, teamRequestsText(TeamRequests::show),
         teamRequestsTexts()},
        {sortWaitingLongestFirst, PreferenceType::boolean, false, {}},
        {menuEntryLimit, PreferenceType::number, kDefaultMenuEntryLimit, {}},
    };
    return keys;
}

// Linear, case-sensitive scan of the table, returning a copy of the row; a name not in the table
// yields nullopt, which is how wrote() ignores other keys.
std::optional<PreferenceKey> findPreferenceKey(const QString &key) {
    for (const PreferenceKey &k : preferenceKeys()) {
        if (key == QLatin1String(k.key))
            return k;
    }
    return std::nullopt;
}

Preferences::Preferences()
    : Preferences(standardFilePath()) {}

// m_known must be filled here, because wrote() and reload() need a previous typed value to compare
// against.
Preferences::Preferences(const QString &filePath)
    : SettingsStore(filePath)
    , m_notifier(std::make_unique<PreferencesNotifier>()) {
    m_known = currentValues();
}

Preferences::~Preferences() = default;

QString Preferences::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorril/quorril.conf");
}

QVariant Preferences::raw(const char *key) const {
    return SettingsStore::raw(QLatin1String(key));
}

bool Preferences::write(const char *key, const QVariant &value) {
    return SettingsStore::write(QLatin1String(key), value);
}

// std::exchange stores the fresh typed read in m_known and hands back the old one, so the check
// and the update happen in one step. Because typed reads are compared, a write that reads the same
// emits nothing: writing true to hideBots while it already reads true is silent.
void Preferences::wrote(const QString &key) {
    if (const auto tableKey = findPreferenceKey(key)) {
        const QVariant now = this->value(*tableKey);
        if (std::exchange(m_known[key], now) != now)
            Q_EMIT m_notifier->changed({key});
    }
}

// Yields one entry per table row; rows without a typed getter, such as providerAccounts, come from
// value()'s bytes fallback.
QMap<QString, QVariant> Preferences::currentValues() const {
    QMap<QString, QVariant> values;
    for (const PreferenceKey &key : preferenceKeys())
        values.insert(QLatin1String(key.key), value(key));
    return values;
}

// sync() runs before the snapshot is taken, so that the comparison sees the file as it now stands.
// Values are compared as typed reads, so a stored 1 replaced by true on a boolean key is not a
// change. QMap iterates in key order, so the returned list is alphabetical, not in table order.
// The whole set of changes is emitted as a single signal.
QStringList Preferences::reload() {
    sync();
    const QMap<QString, QVariant> now = currentValues();
    QStringList changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_known.value(it.key()) != it.value())
            changed.append(it.key());
    }
    m_known = now;
    if (!changed.isEmpty())
        Q_EMIT m_notifier->changed(changed);
    return changed;
}

// A stored boolean wins. Failing that, a number counts as true when it is non-zero, so 0 reads
// false and 2 reads true. Anything else reads false, which is the table's absent value for every
// key read this way.
bool Preferences::readBool(const char *key) const {
    const QVariant v = raw(key);
    if (const auto b = storedBoolean(v))
        return *b;
    if (const auto n = storedNumber(v))
        return *n != 0;
    return false;
}

bool Preferences::isDemoMode() const {
    return readBool(PreferenceKeys::isDemoMode);
}
bool Preferences::setDemoMode(bool value) {
    return write(PreferenceKeys::isDemoMode, value);
}

// The stored value is clamped on every read. m_reportedInterval is mutable so that this const
// getter can remember the last out-of-bounds value and log it only once, even though
// currentValues() calls the getter on construction and on each reload. A different out-of-bounds
// value is logged again.
double Preferences::refreshInterval() const {
    const double stored = storedRefreshInterval(raw(PreferenceKeys::refreshInterval));
    const double seconds = clampedRefreshInterval(stored);
    if (seconds != stored && m_reportedInterval != stored) {
        m_reportedInterval = stored;
        Log::category(u"refresh")
            .info("Stored refresh interval %fs is out of bounds, using %fs", stored, seconds);
    }
    return seconds;
}
bool Preferences::setRefreshInterval(double seconds) {
    return write(PreferenceKeys::refreshInterval, seconds);
}

// Unlike readBool, only a stored boolean counts here; a number, even 0, falls to the true default.
bool Preferences::sortNewestFirst() const {
    return storedBoolean(raw(PreferenceKeys::sortNewestFirst)).value_or(true);
}
bool Preferences::setSortNewestFirst(bool value) {
    return write(PreferenceKeys::sortNewestFirst, value);
}

bool Preferences::filterDrafts() const {
    return readBool(PreferenceKeys::filterDrafts);
}
bool Preferences::setFilterDrafts(bool value) {
    return write(PreferenceKeys::filterDrafts, value);
}

bool Preferences::groupByRepo() const {
    return readBool(PreferenceKeys::groupByRepo);
}
bool Preferences::setGroupByRepo(bool value) {
    return write(PreferenceKeys::groupByRepo, value);
}

// Any type other than a list or a text, a number for example, reads as empty.
QString Preferences::readCommaList(const char *key) const {
    const QVariant v = raw(key);
    // QSettings reads "a, b" back as a list of two texts.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

QString Preferences::excludedLabels() const {
    return readCommaList(PreferenceKeys::excludedLabels);
}
bool Preferences::setExcludedLabels(const QString &value) {
    return write(PreferenceKeys::excludedLabels, value);
}

bool Preferences::hasCompletedOnboarding() const {
    return readBool(PreferenceKeys::hasCompletedOnboarding);
}
bool Preferences::setHasCompletedOnboarding(bool value) {
    return write(PreferenceKeys::hasCompletedOnboarding, value);
}

bool Preferences::notifyNewReviews() const {
    return storedBoolean(raw(PreferenceKeys::notifyNewReviews)).value_or(true);
}
bool Preferences::setNotifyNewReviews(bool value) {
    return write(PreferenceKeys::notifyNewReviews, value);
}

// A non-text value and an unrecognised text both read as automatic.
TrayIconStyle Preferences::trayIconStyle() const {
    const QVariant v = raw(PreferenceKeys::trayIconStyle);
    if (v.typeId() != QMetaType::QString)
        return TrayIconStyle::automatic;
    return parseTrayIconStyle(v.toString()).value_or(TrayIconStyle::automatic);
}
bool Preferences::setTrayIconStyle(TrayIconStyle style) {
    // The enum is stored as its text, which is the same form value() reports and the table's
    // choices list.
    return write(PreferenceKeys::trayIconStyle, trayIconStyleText(style));
}

QString Preferences::excludedRepositories() const {
    return readCommaList(PreferenceKeys::excludedRepositories);
}
bool Preferences::setExcludedRepositories(const QString &value) {
    return write(PreferenceKeys::excludedRepositories, value);
}

bool Preferences::hideBots() const {
    return readBool(PreferenceKeys::hideBots);
}
bool Preferences::setHideBots(bool value) {
    return write(PreferenceKeys::hideBots, value);
}

// Same rule as trayIconStyle: anything not parsed falls back to show.
TeamRequests Preferences::teamRequests() const {
    const QVariant v = raw(PreferenceKeys::teamRequests);
    if (v.typeId() != QMetaType::QString)
        return TeamRequests::show;
    return parseTeamRequests(v.toString()).value_or(TeamRequests::show);
}
bool Preferences::setTeamRequests(TeamRequests mode) {
    return write(PreferenceKeys::teamRequests, teamRequestsText(mode));
}

bool Preferences::sortWaitingLongestFirst() const {
    return readBool(PreferenceKeys::sortWaitingLongestFirst);
}
bool Preferences::setSortWaitingLongestFirst(bool value) {
    return write(PreferenceKeys::sortWaitingLongestFirst, value);
}

// storedNumber's optional is handed to clampedMenuEntryLimit, which supplies the default when the
// value is missing.
int Preferences::menuEntryLimit() const {
    return clampedMenuEntryLimit(storedNumber(raw(PreferenceKeys::menuEntryLimit)));
}
bool Preferences::setMenuEntryLimit(int value) {
    return write(PreferenceKeys::menuEntryLimit, value);
}

// The getter table is built once and searched by string comparison. Enum getters return text, so
// the values in m_known compare as plain strings. A key with no getter here is read as bytes,
// falling back to an empty QByteArray; a table row left out of this list would silently take that
// path.
QVariant Preferences::value(const PreferenceKey &key) const {
    namespace K = PreferenceKeys;
    using Getter = QVariant (*)(const Preferences &);
    static const std::pair<const char *, Getter> getters[] = {
        {K::isDemoMode, [](const Preferences &p) -> QVariant { return p.isDemoMode(); }},
        {K::refreshInterval, [](const Preferences &p) -> QVariant { return p.refreshInterval(); }},
        {K::sortNewestFirst, [](const Preferences &p) -> QVariant { return p.sortNewestFirst(); }},
        {K::filterDrafts, [](const Preferences &p) -> QVariant { return p.filterDrafts(); }},
        {K::groupByRepo, [](const Preferences &p) -> QVariant { return p.groupByRepo(); }},
        {K::excludedLabels, [](const Preferences &p) -> QVariant { return p.excludedLabels(); }},
        {K::hasCompletedOnboarding,
         [](const Preferences &p) -> QVariant { return p.hasCompletedOnboarding(); }},
        {K::notifyNewReviews,
         [](const Preferences &p) -> QVariant { return p.notifyNewReviews(); }},
        {K::trayIconStyle,
         [](const Preferences &p) -> QVariant { return trayIconStyleText(p.trayIconStyle()); }},
        {K::excludedRepositories,
         [](const Preferences &p) -> QVariant { return p.excludedRepositories(); }},
        {K::hideBots, [](const Preferences &p) -> QVariant { return p.hideBots(); }},
        {K::teamRequests,
         [](const Preferences &p) -> QVariant { return teamRequestsText(p.teamRequests()); }},
        {K::sortWaitingLongestFirst,
         [](const Preferences &p) -> QVariant { return p.sortWaitingLongestFirst(); }},
        {K::menuEntryLimit, [](const Preferences &p) -> QVariant { return p.menuEntryLimit(); }},
    };
    for (const auto &[name, getter] : getters) {
        if (qstrcmp(name, key.key) == 0)
            return getter(*this);
    }
    return bytes(QLatin1String(key.key)).value_or(QByteArray());
}

bool Preferences::setValue(const PreferenceKey &key, const QVariant &value) {
    // The QVariant is written as given; wrote() then records the typed read, not this value.
    return write(key.key, value);
}

// Example: "bug, ,\twip," splits into "bug", " ", "\twip". The blank piece trims to empty and is
// dropped, giving ["bug", "wip"].
QStringList parseExcludedLabels(const QString &text) {
    QStringList labels;
    for (const QString &piece : text.split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = trimmedOfSpacesAndTabs(piece);
        if (!trimmed.isEmpty())
            labels.append(trimmed);
    }
    return labels;
}

} // namespace quorril
