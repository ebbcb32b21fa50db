#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace quorril {

/// The kinds of value a preference holds.
enum class PreferenceType { boolean, number, text, bytes };

/// One row of the preference table: key, type and what an absent key reads as.
struct PreferenceKey {
    const char *key;
    PreferenceType type;
    QVariant absentValue;
};

/// Every preference the program keeps.
const QList<PreferenceKey> &preferenceKeys();
std::optional<PreferenceKey> findPreferenceKey(const QString &key);

namespace PreferenceKeys {
inline constexpr const char *isDemoMode = "isDemoMode";
inline constexpr const char *refreshInterval = "refreshInterval";
inline constexpr const char *sortNewestFirst = "sortNewestFirst";
inline constexpr const char *filterDrafts = "filterDrafts";
inline constexpr const char *groupByRepo = "groupByRepo";
inline constexpr const char *excludedLabels = "excludedLabels";
inline constexpr const char *hasCompletedOnboarding = "hasCompletedOnboarding";
inline constexpr const char *providerAccounts = "providerAccounts";
inline constexpr const char *notifyNewReviews = "notifyNewReviews";
} // namespace PreferenceKeys

/// The user's preferences store: an INI file, read afresh at each use and written at once.
/// Reads apply the absent and odd-value rules of each key.
class Preferences {
public:
    /// The store at $XDG_CONFIG_HOME/quorril/quorril.conf.
    Preferences();
    explicit Preferences(const QString &filePath);
    ~Preferences();

    static QString standardFilePath();
    QString filePath() const;

    bool isDemoMode() const;
    void setDemoMode(bool value);
    /// Seconds; a value that is absent, not numeric or not above 0 reads 600.
    double refreshInterval() const;
    void setRefreshInterval(double seconds);
    /// Only a stored Boolean counts; anything else reads true.
    bool sortNewestFirst() const;
    void setSortNewestFirst(bool value);
    bool filterDrafts() const;
    void setFilterDrafts(bool value);
    bool groupByRepo() const;
    void setGroupByRepo(bool value);
    QString excludedLabels() const;
    void setExcludedLabels(const QString &value);
    bool hasCompletedOnboarding() const;
    void setHasCompletedOnboarding(bool value);
    /// Only a stored Boolean counts; anything else reads true.
    bool notifyNewReviews() const;
    void setNotifyNewReviews(bool value);

    /// Raw stored bytes of a key; none when absent.
    std::optional<QByteArray> bytes(const QString &key) const;
    void setBytes(const QString &key, const QByteArray &value);

    /// The value of a table key as the typed readers above read it.
    QVariant value(const PreferenceKey &key) const;
    /// Writes a value of the key's type.
    void setValue(const PreferenceKey &key, const QVariant &value);
    bool contains(const QString &key) const;

private:
    QVariant raw(const char *key) const;
    void write(const QString &key, const QVariant &value);
    bool readBool(const char *key) const;

    std::unique_ptr<QSettings> m_settings;
};

/// Splits the excluded-labels text at commas, trims spaces and tabs, drops empty pieces.
QStringList parseExcludedLabels(const QString &text);

} // namespace quorril
