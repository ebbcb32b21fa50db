/*
 * Holds the application's view of pull requests. It loads accounts, runs refreshes and publishes
 * each result as a RefreshState through setRefreshState, which emits refreshStateChanged. In demo
 * or test mode a refresh asks a single client; otherwise it gathers fetches from every enabled
 * account that is not paused, records them in the AccountLedger, and merges the fresh and kept
 * results. Every list goes through takeList, which applies the snooze book and builds the groups.
 * Each refresh takes a new generation number, and a run that finds the number changed after an
 * await leaves the state alone, so only the newest run writes it.
 */
#include "state/AppState.h"

#include "platform/Errors.h"
#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "platform/SecretStore.h"
#include "services/DemoGitHubService.h"
#include "state/AppServices.h"
#include "state/FetchCollector.h"
#include "state/NoticeTexts.h"
#include "state/QueueFilters.h"
#include "state/ServiceFactory.h"

#include <QPointer>
#include <QSet>

#include <variant>

namespace quorril {

namespace {

const Logger &refreshLog() {
    return Log::category(u"refresh");
}
const Logger &appLog() {
    return Log::category(u"app");
}
const Logger &errorLog() {
    return Log::category(u"error");
}

QSet<QUuid> enabledIds(const QList<ProviderAccount> &accounts) {
    QSet<QUuid> ids;
    for (const auto &a : accounts) {
        if (a.isEnabled)
            ids.insert(a.id);
    }
    return ids;
}

/// What the error view names: the enabled accounts whose error has a text.
QStringList failedAccountLabels(const QList<ProviderAccount> &accounts,
                                const QMap<QUuid, QString> &errors) {
    QStringList labels;
    for (const ProviderAccount &account : accounts) {
        // Accounts whose error text is empty are not named.
        if (account.isEnabled && !errors.value(account.id).isEmpty())
            labels << accountLabel(account);
    }
    return labels;
}

} // namespace

AppStateDependencies AppStateDependencies::standard() {
    const AppServices &services = AppServices::standard();
    const std::shared_ptr<AccountManager> accounts = services.accounts;
    const std::shared_ptr<TokenVault> vault = services.vault;
    const std::shared_ptr<HttpTransport> transport = services.transport;
    const std::shared_ptr<Clock> clock = services.clock;
    NetworkMonitor &monitor = NetworkMonitor::shared();
    // The lambdas hold the services' shared pointers by value, keeping them alive as long as the
    // dependencies.
    return AppStateDependencies{
        services.preferences,
        clock,
        [accounts] { return accounts->loadAccounts(); },
        [vault](QStringList keys, CancellationPtr cancellation) {
            return vault->getTokens(std::move(keys), std::move(cancellation));
        },
        [transport, clock](const ProviderAccount &account, const QString &token) {
            return quorril::makeService(account, token, transport, clock);
        },
        [&monitor] { return monitor.isConnected(); },
    };
}

AppState &AppState::shared() {
    // Never destroyed: it lives as long as the process, past the application object.
    static AppState *const instance = new AppState(AppStateDependencies::standard());
    return *instance;
}

AppState::AppState(AppStateDependencies dependencies,
                   std::shared_ptr<GitServiceProtocol> injectedClient, QObject *parent,
                   bool startRefreshTimer)
    : QObject(parent)
    , m_deps(std::move(dependencies)) {
    m_isDemoMode = m_deps.preferences->isDemoMode();
    if (injectedClient) {
        m_githubService = std::move(injectedClient);
        m_serviceInjected = true;
    } else {
        // Outside demo mode this leaves no client, since account refreshes build a service per
        // account.
        setDemoClientSlot(m_isDemoMode);
    }
    m_accounts = m_deps.loadAccounts();
    // This must be set before openSnoozeBook, which builds the book with it.
    m_liveSnoozes = startRefreshTimer;
    openSnoozeBook();
    appLog().log("AppState initialized with %ld accounts, demoMode: %{bool}d", m_accounts.size(),
                 m_isDemoMode);
    if (startRefreshTimer)
        this->startRefreshTimer();
}

AppState::~AppState() {
    // Each of the four tasks still held is cancelled when the state is destroyed.
    for (const auto &task : {m_refreshTimer, m_activeRefresh, m_retry, m_budgetWake}) {
        if (task)
            task->cancel();
    }
}

bool AppState::isDemoOrTestMode() const {
    return m_isDemoMode || m_serviceInjected;
}

void AppState::setDemoClientSlot(bool demo) {
    m_githubService = demo ? std::make_shared<DemoGitHubService>(m_deps.clock) : nullptr;
    // Replacing the client ends any injected one, so isDemoOrTestMode then follows the demo flag
    // alone.
    m_serviceInjected = false;
    Q_EMIT githubServiceChanged();
}

bool AppState::showsSamples() const {
    return m_isDemoMode && !m_serviceInjected;
}

void AppState::openSnoozeBook() {
    const QString file =
        m_deps.snoozeFile.isEmpty() ? SnoozeStore::standardFilePath() : m_deps.snoozeFile;
    // Demo mode keeps its snoozes in a separate file derived from the normal path.
    const QString path = showsSamples() ? SnoozeStore::demoFilePath(file) : file;
    // Reopening the same path is a no-op, so only a switch between demo and normal mode replaces
    // the book.
    if (m_snoozes && m_snoozes->filePath() == path)
        return;
    delete m_snoozes;
    m_snoozes = new SnoozeBook(SnoozeStore(path), m_deps.clock, m_liveSnoozes, this);
    // When a snooze comes due, the listed entries are shown again through reapplySnoozes.
    connect(m_snoozes, &SnoozeBook::due, this, [this] { reapplySnoozes(); });
    RefreshState next = m_refreshState;
    // The snoozed list is republished at once, so views show the new book's entries before the
    // next refresh.
    next.snoozed = snoozedInOrder(m_snoozes->entries());
    setRefreshState(std::move(next));
}

void AppState::setRefreshState(RefreshState state) {
    m_refreshState = std::move(state);
    Q_EMIT refreshStateChanged();
}

void AppState::setAccounts(QList<ProviderAccount> accounts) {
    // An unchanged list emits no accountsChanged.
    if (accounts == m_accounts)
        return;
    m_accounts = std::move(accounts);
    Q_EMIT accountsChanged();
}

QList<PullRequest> AppState::sortedForDisplay(QList<PullRequest> list) const {
    const Preferences &preferences = *m_deps.preferences;
    // The queue filter runs before the sort, so hidden entries are never sorted.
    return sortForDisplay(applyQueueFilter(std::move(list), queueFilter(preferences)),
                          preferences.sortNewestFirst(), preferences.sortWaitingLongestFirst());
}

GroupedPullRequests AppState::grouped(const QList<PullRequest> &sorted) const {
    return groupPullRequests(sorted, m_deps.preferences->groupByRepo(),
                             m_deps.preferences->teamRequests());
}

GroupedPullRequests AppState::groupsFor(const QList<PullRequest> &sorted) const {
    // Unchanged lists keep their groups, so views are not redrawn for nothing.
    if (sorted == m_refreshState.prs)
        return m_refreshState.groupedPRs;
    return grouped(sorted);
}

void AppState::takeList(RefreshState &next, QList<PullRequest> sorted,
                        const std::function<SnoozedEntries(SnoozedEntries)> &change) {
    // The list before snoozing is stored, so reapplySnoozes can redo the split later without a
    // refresh.
    m_listed = std::move(sorted);
    const QDateTime now = m_deps.clock->now();
    SnoozeStep step;
    // `change` edits the stored snoozes inside the book's update, and the split then runs on the
    // edited set, so one write covers both.
    m_snoozes->update([&](SnoozedEntries stored) {
        if (change)
            stored = change(std::move(stored));
        step = applySnoozes(stored, m_listed, now);
        return step.snoozed;
    });
    // This must come before the move below, and it compares against the published prs to reuse
    // unchanged groups.
    next.groupedPRs = groupsFor(step.shown);
    next.prs = std::move(step.shown);
    next.snoozed = snoozedInOrder(step.snoozed);
}

void AppState::reapplySnoozes(const std::function<SnoozedEntries(SnoozedEntries)> &change) {
    RefreshState next = m_refreshState;
    takeList(next, m_listed, change);
    // No signal is emitted when the snooze change altered nothing visible.
    if (next != m_refreshState)
        setRefreshState(std::move(next));
}

void AppState::snooze(const QString &url, SnoozeLength length) {
    // An empty length means the entry is snoozed until it changes.
    if (length)
        appLog().info("Snoozing an entry for %ld s", static_cast<long>(length->count()));
    else
        appLog().info("Snoozing an entry until it changes");
    const QDateTime now = m_deps.clock->now();
    reapplySnoozes([&](SnoozedEntries stored) {
        return snoozeEntry(std::move(stored), url, length, now, m_listed);
    });
}

void AppState::wake(const QString &url) {
    appLog().info("Waking a snoozed entry");
    reapplySnoozes([&url](SnoozedEntries stored) {
        stored.remove(url);
        return stored;
    });
}

bool AppState::isSnoozed(const QString &url) const {
    return m_snoozes->contains(url);
}

void AppState::endRunningRefresh() {
    if (!m_activeRefresh)
        return;
    m_activeRefresh->cancel();
    m_activeRefresh.reset();
    // The cancelled run sees a newer generation and leaves the snapshot alone.
    ++m_refreshGeneration;
}

QCoro::Task<void> AppState::refresh() {
    // With accounts but none enabled, outside demo and test mode, the state is emptied instead of
    // refreshed.
    if (!isDemoOrTestMode() && enabledIds(m_accounts).isEmpty()) {
        // Without this the entries of a just-removed last account, or of demo mode just turned
        // off, would stay in the menu, or arrive there from a run still under way.
        endRunningRefresh();
        m_ledger.clear();
        m_listed.clear();
        // The emptied state is published only when there is something to clear, avoiding a
        // needless signal.
        if (!m_refreshState.prs.isEmpty() || m_refreshState.isRefreshing ||
            !m_refreshState.accountNotices.isEmpty()) {
            RefreshState next = m_refreshState;
            next.prs.clear();
            next.groupedPRs = grouped({});
            next.notUpdatedSince.clear();
            next.accountNotices.clear();
            next.isRefreshing = false;
            setRefreshState(std::move(next));
        }
        co_return;
    }
    // An earlier run is cancelled, and the new generation makes any of its late results be
    // ignored.
    if (m_activeRefresh)
        m_activeRefresh->cancel();
    const qint64 generation = ++m_refreshGeneration;
    const CancellationPtr cancellation = Cancellation::create();
    m_activeRefresh = cancellation;

    RefreshState starting = m_refreshState;
    starting.isRefreshing = true;
    starting.lastError.reset();
    setRefreshState(std::move(starting));
    refreshLog().info("Starting PR refresh");

    // self becomes null if the state is deleted while the refresh is suspended; it is checked
    // before any member is touched again.
    QPointer<AppState> self(this);
    try {
        co_await performRefresh(generation, cancellation);
    } catch (const CancelledError &) {
        if (!self)
            co_return;
        refreshLog().info("Refresh cancelled");
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        const QString description = errorDescription(error);
        // The error is shown only when this run is still the newest.
        if (generation == m_refreshGeneration) {
            RefreshState failed = m_refreshState;
            failed.lastError = description;
            failed.isRefreshing = false;
            setRefreshState(std::move(failed));
        }
        errorLog().error("Refresh task error: %s", description);
    }
    if (!self || generation != m_refreshGeneration)
        co_return;

    if (m_refreshState.isRefreshing) {
        RefreshState done = m_refreshState;
        done.isRefreshing = false;
        setRefreshState(std::move(done));
    }
    m_activeRefresh.reset();
    // A failed run is retried only while the network is up; a run without error, or with the
    // network down, resets the retry count.
    if (m_refreshState.lastError && m_deps.isNetworkConnected())
        scheduleTransientRetry();
    else if (m_transientRetryCount != 0)
        m_transientRetryCount = 0;
    refreshLog().debug("Refresh finished, isRefreshing set to false");
}

QCoro::Task<void> AppState::performRefresh(qint64 generation, CancellationPtr cancellation) {
    // Preferences are read once, so a change during a run takes effect in the next one.
    const bool filterDrafts = m_deps.preferences->filterDrafts();
    const QStringList labels = parseExcludedLabels(m_deps.preferences->excludedLabels());
    if (!isDemoOrTestMode()) {
        co_await performAccountsRefresh(generation, filterDrafts, labels, cancellation);
        co_return;
    }

    refreshLog().debug("Fetching PRs in demo/test mode");
    // The client is held in a local copy, so it stays alive if setDemoClientSlot replaces it
    // during the await.
    const std::shared_ptr<GitServiceProtocol> client = m_githubService;
    QPointer<AppState> self(this);
    QList<PullRequest> fetched =
        co_await client->fetchPullRequests(filterDrafts, labels, cancellation);
    // A superseded run leaves the snapshot to the newer one.
    if (!self || generation != m_refreshGeneration)
        co_return;
    RefreshState next = m_refreshState;
    takeList(next, sortedForDisplay(std::move(fetched)));
    next.notUpdatedSince.clear();
    next.isRefreshing = false;
    const qsizetype count = next.prs.size();
    setRefreshState(std::move(next));
    refreshLog().info("Demo/test refresh completed: %ld PRs", count);
}

QCoro::Task<void> AppState::performAccountsRefresh(qint64 generation, bool filterDrafts,
                                                   QStringList labels,
                                                   CancellationPtr cancellation) {
    QList<ProviderAccount> enabled;
    // Accounts are loaded again from the store, not taken from m_accounts.
    for (const ProviderAccount &account : m_deps.loadAccounts()) {
        if (account.isEnabled)
            enabled.append(account);
    }
    refreshLog().info("Fetching PRs from %ld enabled accounts", enabled.size());

    const std::shared_ptr<Clock> clock = m_deps.clock;
    // An account waiting for its request budget keeps its entries and is not asked, unless the
    // user asked for this refresh.
    const bool askPaused = std::exchange(m_askPausedOnce, false);
    QList<ProviderAccount> asked;
    for (const ProviderAccount &account : enabled) {
        if (!askPaused && m_ledger.isPaused(account.id, clock->now()))
            refreshLog().info("Skipping %s until its rate limit resets", accountLabel(account));
        else
            asked.append(account);
    }
    QPointer<AppState> self(this);
    auto gathering = gatherFetches(
        asked, {m_deps.getTokens, m_deps.makeService, clock, [self] { return !self.isNull(); }},
        filterDrafts, labels, cancellation);
    GatheredFetches gathered = co_await std::move(gathering);
    // A superseded run's list lacks the accounts it cancelled; the newer run writes the result.
    if (!self || generation != m_refreshGeneration)
        co_return;

    RefreshState next = m_refreshState;
    // Cleared errors are removed first, then this run's errors are written, so an account in both
    // ends up with its error.
    for (const QUuid &id : gathered.cleared)
        next.accountErrors.remove(id);
    for (auto it = gathered.errors.cbegin(); it != gathered.errors.cend(); ++it)
        next.accountErrors[it.key()] = it.value();
    for (auto it = gathered.readAt.cbegin(); it != gathered.readAt.cend(); ++it)
        next.accountLastFetch[it.key()] = it.value();
    FetchOutcome fetched{{filterDrafts, labels}, {}, {}, {}};
    // An account with a time in readAt but no entry in read counts as neither succeeded nor
    // failed; only accounts with no time are failed.
    for (const ProviderAccount &account : enabled) {
        if (gathered.read.contains(account.id)) {
            const FetchedReviews &read = gathered.read[account.id];
            fetched.succeeded.append(
                {account.id, read.pullRequests, read.truncated, gathered.readAt.value(account.id)});
        } else if (!gathered.readAt.contains(account.id)) {
            fetched.failed.insert(account.id);
        }
    }
    const QDateTime now = clock->now();
    // A copy of the results from before this run, because record replaces them.
    const KeptResults keptBefore = m_ledger.kept();
    // record runs before pause, so an explicit rate-limit answer overrides any pause that record
    // set for the same account.
    m_ledger.record(enabled, gathered.read, gathered.readAt);
    for (const ProviderAccount &account : enabled) {
        const auto limited = gathered.rateLimited.constFind(account.id);
        if (limited != gathered.rateLimited.cend())
            m_ledger.pause(account, limited->resetAt, limited->budget, now);
    }
    const KeptResults &kept = m_ledger.kept();
    for (const ProviderAccount &account : enabled) {
        // Failed accounts that still have a kept result report it, marked not truncated and
        // without a time.
        if (fetched.failed.contains(account.id) && kept.contains(account.id))
            fetched.kept.append({account.id, kept.value(account.id).pullRequests, false, {}});
    }
    // Accounts with a read time count as fresh; the rest contribute their kept results as stale.
    MergedResults merged = mergeResults(
        enabled, kept, QSet<QUuid>(gathered.readAt.keyBegin(), gathered.readAt.keyEnd()));
    // Whether an entry still awaits review is the server's word, not the display filters'.
    const QList<PullRequest> fetchedQueue = merged.pullRequests;
    takeList(next, sortedForDisplay(std::move(merged.pullRequests)),
             [&](const SnoozedEntries &stored) {
                 return dropNoLongerAwaited(stored, fetchedQueue, enabled, keptBefore,
                                            fetched.succeeded, fetched.filters);
             });
    const qsizetype count = next.prs.size();
    next.notUpdatedSince = std::move(merged.notUpdatedSince);
    next.failedAccounts = failedAccountLabels(enabled, next.accountErrors);
    next.accountNotices = m_ledger.notices(enabled, now);
    next.isRefreshing = false;
    setRefreshState(std::move(next));
    refreshLog().info("Refresh completed: %ld total PRs from all accounts", count);
    // The budget wake is scheduled after the ledger holds this run's pauses.
    scheduleBudgetWake();
    Q_EMIT accountsFetched(fetched);
}

// Exceptions are logged here instead of leaving a task that nothing awaits.
QCoro::Task<void> AppState::runDetached(QCoro::Task<void> task) {
    try {
        co_await task;
    } catch (const std::exception &error) {
        errorLog().error("Refresh task error: %s", errorDescription(error));
    }
}

QCoro::Task<void> AppState::manualRefresh() {
    refreshLog().info("Manual refresh triggered");
    co_await refresh();
}

void AppState::startManualRefresh() {
    // The flag is set before the refresh starts, so the run started here reads it.
    m_askPausedOnce = true;
    runDetached(manualRefresh());
}

void AppState::setDemoMode(bool on) {
    appLog().info("Demo mode set to: %{bool}d", on);
    if (m_isDemoMode != on) {
        m_isDemoMode = on;
        Q_EMIT isDemoModeChanged();
    }
    // The preference is written even when the mode is unchanged, and the client slot is replaced
    // either way.
    m_deps.preferences->setDemoMode(on);
    setDemoClientSlot(on);
    // What was listed belongs to the other side; the refresh below lists this side's.
    m_listed.clear();
    // The snooze book is switched before the refresh, so the new list is split against the right
    // file.
    openSnoozeBook();
    runDetached(refresh());
}

void AppState::reloadAccounts() {
    const qsizetype oldCount = m_accounts.size();
    const QSet<QUuid> oldEnabled = enabledIds(m_accounts);
    setAccounts(m_deps.loadAccounts());
    const QSet<QUuid> newEnabled = enabledIds(m_accounts);
    const QSet<QUuid> newlyEnabled = QSet<QUuid>(newEnabled).subtract(oldEnabled);
    const QSet<QUuid> newlyDisabled = QSet<QUuid>(oldEnabled).subtract(newEnabled);

    RefreshState next = m_refreshState;
    const auto isStale = [&](const auto &entry) {
        // Errors and fetch times go for accounts no longer enabled, and for those just enabled, so
        // an account turned back on does not show its old error.
        return !newEnabled.contains(entry.key()) || newlyEnabled.contains(entry.key());
    };
    next.accountErrors.removeIf(isStale);
    next.accountLastFetch.removeIf(isStale);
    next.failedAccounts = failedAccountLabels(m_accounts, next.accountErrors);
    setRefreshState(std::move(next));
    // Kept results and queues of disabled or edited accounts are dropped before the refresh below.
    m_ledger.keepFor(m_accounts);

    if (!newlyEnabled.isEmpty())
        appLog().info("Cleared stale errors for %ld newly enabled account(s)", newlyEnabled.size());
    if (!newlyDisabled.isEmpty())
        appLog().info("Cleared state for %ld newly disabled account(s)", newlyDisabled.size());
    appLog().info("Accounts reloaded: %ld -> %ld", oldCount, m_accounts.size());
    runDetached(refresh());
}

void AppState::regroup() {
    const GroupedPullRequests groups = grouped(m_refreshState.prs);
    // Unchanged groups emit no signal.
    if (groups == m_refreshState.groupedPRs)
        return;
    RefreshState next = m_refreshState;
    next.groupedPRs = groups;
    setRefreshState(std::move(next));
}

void AppState::applyStoredChanges(const QStringList &keys) {
    namespace K = PreferenceKeys;
    const auto changed = [&keys](const char *key) { return keys.contains(QLatin1String(key)); };
    bool refreshing = false;
    // The mode is switched only when the stored value differs from the current one; setDemoMode
    // then refreshes itself.
    if (changed(K::isDemoMode) && m_deps.preferences->isDemoMode() != m_isDemoMode) {
        setDemoMode(m_deps.preferences->isDemoMode());
        refreshing = true;
    }
    if (changed(K::providerAccounts)) {
        reloadAccounts();
        refreshing = true;
    }
    if (changed(K::refreshInterval)) {
        // The restarted timer refreshes at once, superseding any refresh started above.
        restartRefreshTimer();
        refreshing = true;
    }
    // Display-related changes start a manual refresh only when none of the changes above already
    // started one.
    if (!refreshing &&
        (changed(K::sortNewestFirst) || changed(K::filterDrafts) || changed(K::excludedLabels) ||
         changed(K::excludedRepositories) || changed(K::hideBots) || changed(K::teamRequests) ||
         changed(K::sortWaitingLongestFirst)))
        startManualRefresh();
    // Grouping changes need no refresh; the published list is regrouped in place.
    if (changed(K::groupByRepo))
        regroup();
}

AccountStatus AppState::accountStatus(const QUuid &id) const {
    AccountStatus status;
    // An error outranks a successful fetch time, which outranks loading. An account with none of
    // these keeps the status's default kind.
    if (m_refreshState.accountErrors.contains(id)) {
        status.kind = AccountStatus::Kind::error;
        status.error = m_refreshState.accountErrors.value(id);
    } else if (m_refreshState.accountLastFetch.contains(id)) {
        status.kind = AccountStatus::Kind::success;
        status.lastFetch = m_refreshState.accountLastFetch.value(id);
    } else if (m_refreshState.isRefreshing) {
        status.kind = AccountStatus::Kind::loading;
    }
    if (const auto queue = m_ledger.queue(id)) {
        status.truncated = queue->truncated;
        status.rateLimit = queue->rateLimit;
        status.hidden = queue->hidden;
    }
    const QDateTime now = m_deps.clock->now();
    if (m_ledger.isPaused(id, now)) {
        // The notice needs the account's name; an id missing from m_accounts gets no notice.
        for (const ProviderAccount &account : m_accounts) {
            if (account.id == id) {
                status.rateLimitNotice =
                    rateLimitText(account.name, m_ledger.queue(id)->pausedUntil, now);
                break;
            }
        }
    }
    return status;
}

bool AppState::hasEnabledAccounts() const {
    // An injected client counts as having accounts; demo mode alone does not.
    return m_serviceInjected || (!m_isDemoMode && !enabledIds(m_accounts).isEmpty());
}

bool AppState::hasAccountErrors() const {
    return accountErrorSummary().has_value();
}

std::optional<QString> AppState::accountErrorSummary() const {
    const QSet<QUuid> enabled = enabledIds(m_accounts);
    QStringList texts;
    for (auto it = m_refreshState.accountErrors.cbegin(); it != m_refreshState.accountErrors.cend();
         ++it) {
        if (enabled.contains(it.key()) && !it.value().isEmpty())
            texts.append(it.value());
    }
    if (texts.isEmpty())
        return std::nullopt;
    // One error is shown as its own text; three give "3 accounts have errors".
    if (texts.size() == 1)
        return texts.first();
    return tr("%n accounts have errors", nullptr, int(texts.size()));
}

} // namespace quorril
