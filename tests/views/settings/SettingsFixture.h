/*
 * This fixture builds the environment shared by the settings tests. Preferences and the login item
 * live in a temporary folder, tokens go to the system keyring, and an AppState runs on a virtual
 * clock. The state loads accounts from the fixture's AccountManager, reads tokens from the vault,
 * and takes each account's client from `clients`, so an account without an entry gets a null
 * client. Every ScriptedClient sleeps on the shared VirtualClock, so fetches stay pending until a
 * test advances the clock. services() and appServices() hand these same objects to the views, and
 * the two helpers at the end find visible dialogs and their buttons by exact text.
 */
#pragma once

#include "TokenSources.h"
#include "VirtualClock.h"
#include "accounts/AccountManager.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceError.h"
#include "state/AppServices.h"
#include "state/AppState.h"
#include "state/LaunchAtLoginManager.h"
#include "views/settings/SettingsServices.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <variant>

namespace quorril::test {

/// A client that answers after `delay` virtual seconds with its pull requests or its error.
class ScriptedClient : public GitServiceProtocol {
public:
    // `delay` is in virtual seconds on the shared clock.
    ScriptedClient(std::shared_ptr<Clock> clock, double delay)
        : m_clock(std::move(clock))
        , m_delay(delay) {}

    // The outcome defaults to an empty list. Setting a GitServiceError makes every later call
    // throw it after the delay.
    std::variant<QList<PullRequest>, GitServiceError> outcome = QList<PullRequest>{};
    // Counted before the sleep, so fetches still waiting are included.
    int calls = 0;

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList,
                                                      CancellationPtr cancellation) override {
        ++calls;
        // The outcome is read only after the sleep, so changing it while a fetch waits changes
        // that fetch's answer.
        co_await m_clock->sleep(m_delay, cancellation);
        if (const auto *error = std::get_if<GitServiceError>(&outcome))
            throw *error;
        co_return std::get<QList<PullRequest>>(outcome);
    }

private:
    std::shared_ptr<Clock> m_clock;
    double m_delay;
};

inline PullRequest samplePullRequest(const QString &id, const QString &repo) {
    return PullRequest(
        PullRequest::Fields{id,
                            1,
                            id,
                            QStringLiteral("https://example.org/%1/pull/1").arg(repo),
                            QStringLiteral("open"),
                            false,
                            User{QStringLiteral("me")},
                            QStringLiteral("2026-03-01T10:00:00Z"),
                            QStringLiteral("2026-03-01T10:05:00Z"),
                            {}});
}

/// Preferences, account store, keyring vault, login item and application state in a temporary
/// folder, on a virtual clock. Accounts fetch through their ScriptedClient; in test mode the
/// state fetches from `injected` alone.
class SettingsFixture {
public:
    // Members initialise in declaration order, not in the order written here. `dir` is declared
    // first, so it exists before `preferences` and `autostartDir()` use its path.
    explicit SettingsFixture(bool testMode = false)
        : clock(std::make_shared<VirtualClock>())
        , preferences(std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf"))))
        , vault(std::make_shared<TokenVault>(LibsecretStore::shared()))
        , accounts(std::make_shared<AccountManager>(preferences, vault))
        , launchAtLogin(LoginItemService(autostartDir(), QCoreApplication::applicationFilePath())) {
        // The lambdas capture `this`, so the state must not outlive the fixture. It is declared
        // last and therefore destroyed first.
        AppStateDependencies deps{preferences,
                                  clock,
                                  [this] { return accounts->loadAccounts(); },
                                  test::tokensOf(vault),
                                  [this](const ProviderAccount &account,
                                         const QString &) -> std::shared_ptr<GitServiceProtocol> {
                                      return clients.value(account.id);
                                  },
                                  [] { return true; }};
        // Only in test mode is a client passed to the state, again answering after one virtual
        // second.
        if (testMode)
            injected = std::make_shared<ScriptedClient>(clock, 1);
        state = std::make_unique<AppState>(std::move(deps), injected, nullptr, false);
    }

    QString autostartDir() const { return dir.filePath(QStringLiteral("autostart")); }

    /// Stores an account and gives it a client answering after one virtual second.
    std::shared_ptr<ScriptedClient> addAccount(const ProviderAccount &account) {
        // Adding an id twice replaces its client in the map, since QMap::insert overwrites.
        accounts->addAccount(account);
        auto client = std::make_shared<ScriptedClient>(clock, 1);
        clients.insert(account.id, client);
        return client;
    }

    // The services carry a raw pointer to the state, valid only while the fixture lives. Opened
    // URLs are recorded in `openedUrls` instead of being opened.
    SettingsServices services(const QString &supportAddress = {}) {
        return SettingsServices{
            state.get(),    preferences,
            accounts,       vault,
            &launchAtLogin, clock,
            supportAddress, [this](const QUrl &url) { openedUrls.append(url); }};
    }

    AppServices appServices() {
        // Unlike the state, these services use the shared network transport.
        return AppServices{preferences, vault, accounts, NetworkTransport::shared(), clock};
    }

    QTemporaryDir dir;
    std::shared_ptr<VirtualClock> clock;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<TokenVault> vault;
    std::shared_ptr<AccountManager> accounts;
    LaunchAtLoginManager launchAtLogin;
    // Looked up by account id each time the state asks for a client.
    QMap<QUuid, std::shared_ptr<ScriptedClient>> clients;
    std::shared_ptr<ScriptedClient> injected;
    std::unique_ptr<AppState> state;
    QList<QUrl> openedUrls;
};

/// The message box open under `root`, if any.
inline QMessageBox *openMessageBox(const QWidget *root) {
    // Returns the first visible box among all descendants. Closed boxes that remain as children
    // are skipped.
    for (QMessageBox *box : root->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

/// The button of a message box with exactly this text.
inline QAbstractButton *messageBoxButton(const QMessageBox *box, const QString &text) {
    // Matches the whole button text exactly and returns null when no button has it.
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace quorril::test
