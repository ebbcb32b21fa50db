#include "state/Preferences.h"

#include "models/Text.h"

#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace quorril {

namespace {
/// A Boolean as stored: a bool, or the text the INI format turns it into.
std::optional<bool> storedBoolean(const QVariant &v) {
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s == QLatin1String("true"))
            return true;
        if (s == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<double> storedNumber(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toDouble();
    case QMetaType::QString:
        return parseDecimalNumber(v.toString());
    default:
        return std::nullopt;
    }
}
} // namespace

const QList<PreferenceKey> &preferenceKeys() {
    using namespace PreferenceKeys;
    static const QList<PreferenceKey> keys = {
        {isDemoMode, PreferenceType::boolean, false},
        {refreshInterval, PreferenceType::number, 600.0},
        {sortNewestFirst, PreferenceType::boolean, true},
        {filterDrafts, PreferenceType::boolean, false},
        {groupByRepo, PreferenceType::boolean, false},
        {excludedLabels, PreferenceType::text, QString()},
        {hasCompletedOnboarding, PreferenceType::boolean, false},
        {providerAccounts, PreferenceType::bytes, QByteArray()},
        {notifyNewReviews, PreferenceType::boolean, true},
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
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

QString Preferences::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorril/quorril.conf");
}

QString Preferences::filePath() const {
    return m_settings->fileName();
}

QVariant Preferences::raw(const char *key) const {
    // Another process (the command line, the tray app) may have written since the last read.
    m_settings->sync();
    return m_settings->value(QLatin1String(key));
}

void Preferences::write(const QString &key, const QVariant &value) {
    m_settings->setValue(key, value);
    m_settings->sync();
}

bool Preferences::contains(const QString &key) const {
    m_settings->sync();
    return m_settings->contains(key);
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
void Preferences::setDemoMode(bool value) {
    write(QLatin1String(PreferenceKeys::isDemoMode), value);
}

double Preferences::refreshInterval() const {
    const auto n = storedNumber(raw(PreferenceKeys::refreshInterval));
    if (!n || !std::isfinite(*n) || *n <= 0)
        return 600;
    return *n;
}
void Preferences::setRefreshInterval(double seconds) {
    write(QLatin1String(PreferenceKeys::refreshInterval), seconds);
}

bool Preferences::sortNewestFirst() const {
    return storedBoolean(raw(PreferenceKeys::sortNewestFirst)).value_or(true);
}
void Preferences::setSortNewestFirst(bool value) {
    write(QLatin1String(PreferenceKeys::sortNewestFirst), value);
}

bool Preferences::filterDrafts() const {
    return readBool(PreferenceKeys::filterDrafts);
}
void Preferences::setFilterDrafts(bool value) {
    write(QLatin1String(PreferenceKeys::filterDrafts), value);
}

bool Preferences::groupByRepo() const {
    return readBool(PreferenceKeys::groupByRepo);
}
void Preferences::setGroupByRepo(bool value) {
    write(QLatin1String(PreferenceKeys::groupByRepo), value);
}

QString Preferences::excludedLabels() const {
    const QVariant v = raw(PreferenceKeys::excludedLabels);
    // QSettings reads "a, b" back as a list of two texts.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}
void Preferences::setExcludedLabels(const QString &value) {
    write(QLatin1String(PreferenceKeys::excludedLabels), value);
}

bool Preferences::hasCompletedOnboarding() const {
    return readBool(PreferenceKeys::hasCompletedOnboarding);
}
void Preferences::setHasCompletedOnboarding(bool value) {
    write(QLatin1String(PreferenceKeys::hasCompletedOnboarding), value);
}

bool Preferences::notifyNewReviews() const {
    return storedBoolean(raw(PreferenceKeys::notifyNewReviews)).value_or(true);
}
void Preferences::setNotifyNewReviews(bool value) {
    write(QLatin1String(PreferenceKeys::notifyNewReviews), value);
}

std::optional<QByteArray> Preferences::bytes(const QString &key) const {
    m_settings->sync();
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return QByteArray();
}

void Preferences::setBytes(const QString &key, const QByteArray &value) {
    write(key, value);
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
    };
    for (const auto &[name, getter] : getters) {
        if (qstrcmp(name, key.key) == 0)
            return getter(*this);
    }
    return bytes(QLatin1String(key.key)).value_or(QByteArray());
}

void Preferences::setValue(const PreferenceKey &key, const QVariant &value) {
    write(QLatin1String(key.key), value);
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
