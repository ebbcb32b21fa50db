#pragma once

#include "platform/SettingsStore.h"
#include "state/PreferenceValues.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace quorril {

/// The kinds of value a preference holds.
enum class PreferenceType { boolean, number, text, bytes };

/// One row of the preference table: key, type, what an absent key reads as and, for a text
/// that names one of a few choices, those choices.
struct PreferenceKey {
    const char *key;
    PreferenceType type;
    QVariant absentValue;
    QStringList choices;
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
inline constexpr const char *trayIconStyle = "trayIconStyle";
inline constexpr const char *excludedRepositories = "excludedRepositories";
inline constexpr const char *hideBots = "hideBots";
inline constexpr const char *teamRequests = "teamRequests";
inline constexpr const char *sortWaitingLongestFirst = "sortWaitingLongestFirst";
inline constexpr const char *menuEntryLimit = "menuEntryLimit";
} // namespace PreferenceKeys

/// Tells which table keys changed value: after the store wrote them, or after `reload` took in
/// another process's changes.
class PreferencesNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed(const QStringList &keys);
};

/// The user's preferences: the settings file read through the table of keys. Another
/// process's writes are taken in by `reload`, which the settings watcher calls when the file
/// changes. Reads apply the absent and odd-value rules of each key. Setters return whether the
/// value reached the file; a failed write is logged and leaves the previous value in place.
class Preferences : public SettingsStore {
public:
    /// The store at $XDG_CONFIG_HOME/quorril/quorril.conf.
    Preferences();
    explicit Preferences(const QString &filePath);
    ~Preferences() override;

    static QString standardFilePath();

    bool isDemoMode() const;
    bool setDemoMode(bool value);
    /// Seconds; a value that is absent, not numeric or not above 0 reads 600, and a stored value
    /// outside 60 s … 1 day reads as the nearest bound.
    double refreshInterval() const;
    bool setRefreshInterval(double seconds);
    /// Only a stored Boolean counts; anything else reads true.
    bool sortNewestFirst() const;
    bool setSortNewestFirst(bool value);
    bool filterDrafts() const;
    bool setFilterDrafts(bool value);
    bool groupByRepo() const;
    bool setGroupByRepo(bool value);
    QString excludedLabels() const;
    bool setExcludedLabels(const QString &value);
    bool hasCompletedOnboarding() const;
    bool setHasCompletedOnboarding(bool value);
    /// Only a stored Boolean counts; anything else reads true.
    bool notifyNewReviews() const;
    bool setNotifyNewReviews(bool value);
    /// A stored text other than "auto", "light" or "dark" reads auto.
    TrayIconStyle trayIconStyle() const;
    bool setTrayIconStyle(TrayIconStyle style);
    /// Comma-separated owner/name patterns, stored as the excluded labels are.
    QString excludedRepositories() const;
    bool setExcludedRepositories(const QString &value);
    bool hideBots() const;
    bool setHideBots(bool value);
    /// A stored text other than "show", "apart" or "hide" reads show.
    TeamRequests teamRequests() const;
    bool setTeamRequests(TeamRequests mode);
    /// When on, takes the place of the newest/oldest order.
    bool sortWaitingLongestFirst() const;
    bool setSortWaitingLongestFirst(bool value);
    /// How many entries the tray menu lists before "Show All"; a value that is absent or not a
    /// number reads 10, and one outside 3 … 50 reads as the nearest bound.
    int menuEntryLimit() const;
    bool setMenuEntryLimit(int value);

    /// The value of a table key as the typed readers above read it.
    QVariant value(const PreferenceKey &key) const;
    /// Writes a value of the key's type.
    bool setValue(const PreferenceKey &key, const QVariant &value);

    /// Reads the file again; yields the table keys whose values differ from what this store
    /// last read or wrote, so its own writes never show up as changes.
    QStringList reload();
    /// Signals every change of a table key's value, whoever made it.
    PreferencesNotifier &notifier() const { return *m_notifier; }

protected:
    void wrote(const QString &key) override;

private:
    QVariant raw(const char *key) const;
    bool write(const char *key, const QVariant &value);
    bool readBool(const char *key) const;
    QString readCommaList(const char *key) const;
    QMap<QString, QVariant> currentValues() const;

    std::unique_ptr<PreferencesNotifier> m_notifier;
    /// The typed value of every table key as last read or written here.
    QMap<QString, QVariant> m_known;
    /// The last out-of-bounds interval reported, so it is logged once.
    mutable std::optional<double> m_reportedInterval;
};

/// Splits the excluded-labels text at commas, trims spaces and tabs, drops empty pieces.
QStringList parseExcludedLabels(const QString &text);

} // namespace quorril
