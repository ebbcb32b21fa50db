// Renders each settings tab with sample accounts to PNG files, for the screenshots script.
// Usage: quorril_settings_preview OUTPUT_DIR
#include "accounts/AccountManager.h"
#include "platform/SecretStore.h"
#include "services/GitServiceError.h"
#include "state/AppState.h"
#include "state/LaunchAtLoginManager.h"
#include "views/Symbols.h"
#include "views/settings/SettingsView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace quorril;

namespace {

// Answers every requested key as found with the same sample token, so no account looks as if it
// lacks one; the cancellation is ignored and nothing is awaited.
QCoro::Task<TokenLookups> sampleTokens(QStringList keys, CancellationPtr) {
    TokenLookups lookups;
    for (const QString &key : std::as_const(keys))
        lookups.insert(key, {TokenLookup::Outcome::found, QStringLiteral("sample"), {}});
    co_return lookups;
}

/// Answers at once: an empty list, or the error it was given.
class InstantClient : public GitServiceProtocol {
public:
    explicit InstantClient(std::optional<GitServiceError> error = std::nullopt)
        : m_error(std::move(error)) {}
    // With an error given, every fetch throws it; without one, every fetch yields an empty list.
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        if (m_error)
            throw *m_error;
        co_return QList<PullRequest>{};
    }

private:
    std::optional<GitServiceError> m_error;
};

/// The real clock a few minutes ahead, so the list reads a fetch just made as a while ago.
class AheadClock : public Clock {
public:
    // Four minutes (240 s) ahead of the system clock, which AppState itself uses, so a fetch it
    // stamps reads as about four minutes old in the view.
    QDateTime now() const override { return SystemClock::shared()->now().addSecs(4 * 60); }
    // Sleeping goes unchanged to the system clock; only now() is shifted.
    QCoro::Task<void> sleep(double seconds, CancellationPtr cancellation) override {
        return SystemClock::shared()->sleep(seconds, std::move(cancellation));
    }
};

// Waits the given time while pumping the event loop in slices of at most 20 ms, so layout,
// painting and queued work run before the window is grabbed.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorril"));
    QApplication::setWindowIcon(symbolIcon(u"arrow.trianglehead.pull"));
    // Without an output directory nothing can be written; exit code 2 marks this usage error,
    // apart from the 1 returned when a PNG fails to save.
    if (argc < 2) {
        qWarning("usage: quorril_settings_preview OUTPUT_DIR");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Settings file and autostart folder live in this temporary directory, which QTemporaryDir
    // removes when main returns, so the preview leaves the user's real configuration alone.
    QTemporaryDir dir;

    auto preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
    preferences->setExcludedLabels(QStringLiteral("wontfix, dependencies"));
    // The vault is backed by the system secret store, but the state reads its tokens through
    // sampleTokens instead.
    auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
    auto accounts = std::make_shared<AccountManager>(preferences, vault);
    const ProviderAccount work{QUuid::createUuid(), GitProvider::github, QStringLiteral("Work"),
                               defaultBaseURL(GitProvider::github), true};
    const ProviderAccount company{QUuid::createUuid(), GitProvider::gitlab,
                                  QStringLiteral("Company GitLab"),
                                  QStringLiteral("https://git.example.com/api/v4"), true};
    const ProviderAccount home{QUuid::createUuid(), GitProvider::gitea, QStringLiteral("Home lab"),
                               QStringLiteral("https://gitea.example.org/api/v1"), false};
    // Three accounts, one per provider; only the Gitea one is passed false for its last field, the
    // other two true.
    for (const ProviderAccount &account : {work, company, home})
        accounts->addAccount(account);

    auto clock = std::make_shared<AheadClock>();
    // The client factory gives the GitLab account a client that fails as unauthorized and every
    // other account one that returns no pull requests, so the rendered state mixes a failing
    // account with working ones.
    AppStateDependencies deps{preferences,
                              SystemClock::shared(),
                              [accounts] { return accounts->loadAccounts(); },
                              sampleTokens,
                              [company](const ProviderAccount &account,
                                        const QString &) -> std::shared_ptr<GitServiceProtocol> {
                                  if (account.id == company.id)
                                      return std::make_shared<InstantClient>(
                                          GitServiceError(GitServiceError::Kind::unauthorized));
                                  return std::make_shared<InstantClient>();
                              },
                              [] { return true; }};
    AppState state(std::move(deps), nullptr, nullptr, false);
    LaunchAtLoginManager launchAtLogin(LoginItemService(dir.filePath(QStringLiteral("autostart")),
                                                        QCoreApplication::applicationFilePath()));

    SettingsView view(SettingsServices{&state, preferences, accounts, vault, &launchAtLogin, clock,
                                       QString(), [](const QUrl &) {}});
    view.show();
    // Each index i is cast to SettingsTab, so these names must follow that enum's order: accounts,
    // general, display, advanced, about.
    const QStringList names{"accounts", "general", "display", "advanced", "about"};
    for (int i = 0; i < names.size(); ++i) {
        view.selectTab(SettingsTab(i));
        // 400 ms lets the newly selected tab lay out and paint before it is grabbed.
        settle(400);
        const QString path = out.filePath(QStringLiteral("settings-%1.png").arg(names[i]));
        // grab() renders the whole window into OUTPUT_DIR/settings-<name>.png; the first failed
        // save ends the run with exit code 1, and no later tab is rendered.
        if (!view.grab().save(path)) {
            qWarning("cannot write %s", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
