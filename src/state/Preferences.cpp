#include "state/Preferences.h"

#include "models/Text.h"
#include "platform/Log.h"
#include "state/PreferenceValues.h"

#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace quorril {

namespace {
const Logger &errorLog() {
    return Log::category(u"error");
}
} // namespace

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
    };
    return keys;
}

std::optional<PreferenceKey> findPreferenceKey(const QString &key) {
    for (const PreferenceKey &k : preferenceKeys()) {
        if (key == QLatin1String(k.key))
            return k;
    }
    return std::nullopt;
}

Preferences::Preferences()
    : Preferences(standardFilePath()) {}

Preferences::Preferences(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
    , m_notifier(std::make_unique<PreferencesNotifier>()) {
    m_known = currentValues();
}

Preferences::~Preferences() = default;

QString Preferences::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorril/quorril.conf");
}

QString Preferences::filePath() const {
    return m_settings->fileName();
}

QVariant Preferences::raw(const char *key) const {
    return m_settings->value(QLatin1String(key));
}

bool Preferences::write(const QString &key, const QVariant &value) {
    const std::optional<QVariant> previous =
        m_settings->contains(key) ? std::optional(m_settings->value(key)) : std::nullopt;
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        if (const auto tableKey = findPreferenceKey(key)) {
            const QVariant now = this->value(*tableKey);
            if (std::exchange(m_known[key], now) != now)
                Q_EMIT m_notifier->changed({key});
        }
        return true;
    }
    errorLog().error("%s", writeFailureMessage());
    // What is read must stay what the file holds.
    if (previous)
        m_settings->setValue(key, *previous);
    else
        m_settings->remove(key);
    return false;
}

QString Preferences::writeFailureMessage() const {
    const QString path = m_settings->fileName();
    const QString reason = m_settings->status() == QSettings::FormatError
                               ? QStringLiteral("%1 is not a valid settings file").arg(path)
                               : QStringLiteral("cannot write %1").arg(path);
    return QStringLiteral("Could not save settings: ") + reason;
}

bool Preferences::contains(const QString &key) const {
    return m_settings->contains(key);
}

QMap<QString, QVariant> Preferences::currentValues() const {
    QMap<QString, QVariant> values;
    for (const PreferenceKey &key : preferenceKeys())
        values.insert(QLatin1String(key.key), value(key));
    return values;
}

QStringList Preferences::reload() {
    m_settings->sync();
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
    return write(QLatin1String(PreferenceKeys::isDemoMode), value);
}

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
    return write(QLatin1String(PreferenceKeys::refreshInterval), seconds);
}

bool Preferences::sortNewestFirst() const {
    return storedBoolean(raw(PreferenceKeys::sortNewestFirst)).value_or(true);
}
bool Preferences::setSortNewestFirst(bool value) {
    return write(QLatin1String(PreferenceKeys::sortNewestFirst), value);
}

bool Preferences::filterDrafts() const {
    return readBool(PreferenceKeys::filterDrafts);
}
bool Preferences::setFilterDrafts(bool value) {
    return write(QLatin1String(PreferenceKeys::filterDrafts), value);
}

bool Preferences::groupByRepo() const {
    return readBool(PreferenceKeys::groupByRepo);
}
bool Preferences::setGroupByRepo(bool value) {
    return write(QLatin1String(PreferenceKeys::groupByRepo), value);
}

QString Preferences::excludedLabels() const {
    const QVariant v = raw(PreferenceKeys::excludedLabels);
    // QSettings reads "a, b" back as a list of two texts.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}
bool Preferences::setExcludedLabels(const QString &value) {
    return write(QLatin1String(PreferenceKeys::excludedLabels), value);
}

bool Preferences::hasCompletedOnboarding() const {
    return readBool(PreferenceKeys::hasCompletedOnboarding);
}
bool Preferences::setHasCompletedOnboarding(bool value) {
    return write(QLatin1String(PreferenceKeys::hasCompletedOnboarding), value);
}

bool Preferences::notifyNewReviews() const {
    return storedBoolean(raw(PreferenceKeys::notifyNewReviews)).value_or(true);
}
bool Preferences::setNotifyNewReviews(bool value) {
    return write(QLatin1String(PreferenceKeys::notifyNewReviews), value);
}

TrayIconStyle Preferences::trayIconStyle() const {
    const QVariant v = raw(PreferenceKeys::trayIconStyle);
    if (v.typeId() != QMetaType::QString)
        return TrayIconStyle::automatic;
    return parseTrayIconStyle(v.toString()).value_or(TrayIconStyle::automatic);
}
bool Preferences::setTrayIconStyle(TrayIconStyle style) {
    return write(QLatin1String(PreferenceKeys::trayIconStyle), trayIconStyleText(style));
}

std::optional<QByteArray> Preferences::bytes(const QString &key) const {
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return QByteArray();
}

bool Preferences::setBytes(const QString &key, const QByteArray &value) {
    return write(key, value);
}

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
    };
    for (const auto &[name, getter] : getters) {
        if (qstrcmp(name, key.key) == 0)
            return getter(*this);
    }
    return bytes(QLatin1String(key.key)).value_or(QByteArray());
}

bool Preferences::setValue(const PreferenceKey &key, const QVariant &value) {
    return write(QLatin1String(key.key), value);
}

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
