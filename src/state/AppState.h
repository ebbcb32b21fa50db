#pragma once

#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"
#include "platform/Clock.h"
#include "services/GitServiceProtocol.h"
#include "state/AccountLedger.h"
#include "state/FetchOutcome.h"
#include "state/NetworkMonitor.h"
#include "state/Preferences.h"
#include "state/RefreshState.h"
#include "state/Snooze.h"
#include "state/SnoozeBook.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace quorril {

/// What the state needs from the rest of the program; tests pass their own.
struct AppStateDependencies {
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Clock> clock;
    /// The stored account list; never fails (an unreadable list reads empty).
    std::function<QList<ProviderAccount>()> loadAccounts;
    /// The tokens stored under the token keys, read in one exchange with the keyring. Fails only
    /// with CancelledError.
    std::function<QCoro::Task<TokenLookups>(QStringList tokenKeys, CancellationPtr)> getTokens;
    /// A new client for an account and its token.
    std::function<std::shared_ptr<GitServiceProtocol>(const ProviderAccount &, const QString &)>
        makeService;
    /// Whether the network is up; the state never owns the monitor.
    std::function<bool()> isNetworkConnected;
    /// Where the snoozed entries are kept; empty for the standard file.
    QString snoozeFile = {};

    /// The real ones: the user's preferences, keyring, network and clock, and the shared
    /// network monitor (created here on first use).
    static AppStateDependencies standard();
};

/// The one observable object every view reads: accounts, demo mode and the refresh snapshot,
/// with the refresh cycle and its scheduling. Lives on the main thread.
class AppState : public QObject {
    Q_OBJECT
public:
    /// With an injected client the state is in test mode and fetches from that client alone.
    /// The command line runs a single refresh and starts no timer.
    explicit AppState(AppStateDependencies dependencies,
                      std::shared_ptr<GitServiceProtocol> injectedClient = nullptr,
                      QObject *parent = nullptr, bool startRefreshTimer = true);
    ~AppState() override;

    /// The instance the application uses, created on first use and kept until the process ends.
    static AppState &shared();

    const RefreshState &refreshState() const { return m_refreshState; }
    bool isDemoMode() const { return m_isDemoMode; }
    const QList<ProviderAccount> &accounts() const { return m_accounts; }
    qint64 refreshGeneration() const { return m_refreshGeneration; }
    qint64 transientRetryCount() const { return m_transientRetryCount; }
    bool hasActiveRefreshTask() const { return m_activeRefresh != nullptr; }

    /// One refresh run; supersedes a running one. Completes when this run has finished.
    QCoro::Task<void> refresh();
    QCoro::Task<void> manualRefresh();
    /// Starts `manualRefresh` and returns at once: what the views' refresh actions do. As the
    /// user's own wish, it asks the accounts waiting for their request budget once anyway.
    void startManualRefresh();
    void setDemoMode(bool on);
    void reloadAccounts();
    void regroup();
    void startRefreshTimer();
    void restartRefreshTimer();
    void scheduleTransientRetry();
    /// Acts on preferences changed outside the app as if they had been changed in the settings
    /// window: accounts reloaded, timer restarted, list refreshed or regrouped, demo mode set.
    void applyStoredChanges(const QStringList &keys);

    /// Puts the entry with this web address out of sight until it changes or for a time; an
    /// address no refresh has listed is kept too, and hidden once one lists it.
    void snooze(const QString &url, SnoozeLength length);
    /// Brings a snoozed entry back at once, as it is.
    void wake(const QString &url);
    bool isSnoozed(const QString &url) const;

    AccountStatus accountStatus(const QUuid &id) const;
    /// The request budgets the enabled accounts' servers announced last, where they did.
    QMap<QUuid, RateBudget> rateBudgets() const { return m_ledger.rateBudgets(); }
    /// False in demo mode; true with an enabled account, and in test mode, whose client is
    /// the one source.
    bool hasEnabledAccounts() const;
    bool hasAccountErrors() const;
    std::optional<QString> accountErrorSummary() const;

Q_SIGNALS:
    void refreshStateChanged();
    void isDemoModeChanged();
    void accountsChanged();
    void githubServiceChanged();
    /// After an accounts-mode refresh that was not superseded: each account's outcome.
    void accountsFetched(const quorril::FetchOutcome &outcome);

private:
    bool isDemoOrTestMode() const;
    /// Demo mode lists the samples: their snoozes are kept apart from the accounts'.
    bool showsSamples() const;
    /// The snooze book for what is listed now, in place of the one before when it differs.
    void openSnoozeBook();
    /// Cancels the running refresh so that it publishes nothing.
    void endRunningRefresh();
    void setRefreshState(RefreshState state);
    void setAccounts(QList<ProviderAccount> accounts);
    void setDemoClientSlot(bool demo);
    /// The fetched list filtered and sorted as the preferences ask.
    QList<PullRequest> sortedForDisplay(QList<PullRequest> list) const;
    GroupedPullRequests grouped(const QList<PullRequest> &sorted) const;
    GroupedPullRequests groupsFor(const QList<PullRequest> &sorted) const;
    /// The snooze step: keeps `sorted` as listed and puts in `next` what is not snoozed, after
    /// `change` (if any) has had the stored snoozes.
    void takeList(RefreshState &next, QList<PullRequest> sorted,
                  const std::function<SnoozedEntries(SnoozedEntries)> &change = {});
    /// The snooze step again over the current list, published when it changes anything.
    void reapplySnoozes(const std::function<SnoozedEntries(SnoozedEntries)> &change = {});

    QCoro::Task<void> performRefresh(qint64 generation, CancellationPtr cancellation);
    QCoro::Task<void> performAccountsRefresh(qint64 generation, bool filterDrafts,
                                             QStringList labels, CancellationPtr cancellation);
    QCoro::Task<void> runRefreshTimer(CancellationPtr cancellation);
    QCoro::Task<void> runTransientRetry(CancellationPtr cancellation);
    void scheduleBudgetWake();
    QCoro::Task<void> runBudgetWake(double seconds, CancellationPtr cancellation);
    static QCoro::Task<void> runDetached(QCoro::Task<void> task);

    AppStateDependencies m_deps;
    RefreshState m_refreshState;
    /// Each enabled account's last successful fetch, listed while its refreshes fail, and how
    /// its queue was read.
    AccountLedger m_ledger;
    SnoozeBook *m_snoozes = nullptr;
    /// Whether the book follows its file and wakes timed snoozes (the tray), or not (a command).
    bool m_liveSnoozes = true;
    /// The last refresh's list, sorted, before the snooze step: what a wake brings back from.
    QList<PullRequest> m_listed;
    bool m_isDemoMode = false;
    QList<ProviderAccount> m_accounts;
    CancellationPtr m_refreshTimer;
    CancellationPtr m_activeRefresh;
    CancellationPtr m_retry;
    /// Wakes a refresh when the first account waiting for its request budget may be asked.
    CancellationPtr m_budgetWake;
    /// The next accounts refresh asks the accounts waiting for their budget too: the user asked.
    bool m_askPausedOnce = false;
    qint64 m_transientRetryCount = 0;
    qint64 m_refreshGeneration = 0;
    /// The client used in demo/test mode; null where it would be a GitHub client without token.
    std::shared_ptr<GitServiceProtocol> m_githubService;
    bool m_serviceInjected = false;
};

} // namespace quorril
