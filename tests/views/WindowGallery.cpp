// Shows the account form for each provider, the first-run window and the list window (at its
// default size, narrow, searched and dark), and saves a picture of each into the folder given,
// for the screenshots in the documentation.
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/SecretStore.h"
#include "services/DemoGitHubService.h"
#include "state/AppState.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/listwindow/ListWindow.h"
#include "views/onboarding/OnboardingWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace quorril;

namespace {

// Shows the window, waits 300 ms, then grabs it into a pixmap and saves it to `path`, with the
// image format taken from the file suffix. It prints one line to stdout either way and returns
// whether the file was written, so main can fold every result into its exit code.
bool save(QWidget *window, const QString &path) {
    window->show();
    // The wait lets pending layout and painting run before the grab; grabbing right after show()
    // can capture a window that is not laid out yet.
    QTest::qWait(300);
    const bool saved = window->grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

/// Colours of a dark desktop theme, as the Fusion style draws them.
QPalette darkPalette() {
    // AlternateBase and Button reuse the window colour, and tooltips reuse the base colour, so
    // alternating rows, buttons and tooltips blend into the dark background.
    QPalette palette;
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x20), text(0xe6, 0xe6, 0xe6);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x64));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // Exactly one argument must follow the program name. Any other count prints the usage and
    // exits with 2, which keeps it apart from the 1 returned when a picture fails.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: quorril_window_gallery OUTPUT_FOLDER\n";
        return 2;
    }
    // The output folder is not created here. If it does not exist, every save reports "could not
    // write" and the exit code becomes 1.
    const QDir out(arguments[1]);
    // The preferences file lives in a temporary folder that is removed on exit, so the gallery
    // never reads or changes the user's own settings.
    QTemporaryDir dir;
    auto preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
    auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
    auto accounts = std::make_shared<AccountManager>(preferences, vault);
    const AppServices services{preferences, vault, accounts, std::make_shared<NetworkTransport>(),
                               std::make_shared<test::VirtualClock>()};
    // The forms and the first-run window get a state with no accounts, no tokens and a client
    // factory that returns a null client.
    AppState state(AppStateDependencies{preferences, services.clock,
                                        [] { return QList<ProviderAccount>{}; }, test::noTokens(),
                                        [](const ProviderAccount &, const QString &) {
                                            return std::shared_ptr<GitServiceProtocol>();
                                        },
                                        [] { return true; }},
                   nullptr, nullptr, false);

    bool ok = true;
    // The server field of the Gitea and GitHub Enterprise forms is filled with an example address
    // before the grab. findChild returns null without a child named "serverField", so those forms
    // must have one.
    for (GitProvider provider : allGitProviders()) {
        auto *form = new AccountFormDialog(provider, false, services, state);
        if (provider == GitProvider::gitea)
            form->findChild<QLineEdit *>(QStringLiteral("serverField"))
                ->setText(QStringLiteral("https://gitea.example.com/api/v1"));
        if (provider == GitProvider::githubEnterprise)
            form->findChild<QLineEdit *>(QStringLiteral("serverField"))
                ->setText(QStringLiteral("https://github.example.com"));
        // The file name is the display name in lower case with spaces turned into hyphens: a name
        // "Two Words" gives "account-form-two-words.png".
        const QString name = displayName(provider).toLower().replace(u' ', u'-');
        // `&=` keeps `ok` false once any save fails, but every remaining picture is still
        // attempted.
        ok &= save(form, out.filePath(QStringLiteral("account-form-%1.png").arg(name)));
        form->close();
    }
    auto *onboarding = new OnboardingWindow(services, state);
    ok &= save(onboarding, out.filePath(QStringLiteral("first-run.png")));
    onboarding->close();

    // The demo list with one enabled account, so the count shows as it does for a user.
    ProviderAccount account;
    account.id = QUuid::createUuid();
    account.name = QStringLiteral("Work");
    // The list pictures use a second state on the system clock whose demo service supplies pull
    // requests, unlike the empty state above.
    AppState listed(AppStateDependencies{preferences, SystemClock::shared(),
                                         [account] { return QList<ProviderAccount>{account}; },
                                         quorril::test::noTokens(),
                                         [](const ProviderAccount &, const QString &) {
                                             return std::shared_ptr<GitServiceProtocol>();
                                         },
                                         [] { return true; }},
                    std::make_shared<DemoGitHubService>(SystemClock::shared()), nullptr, false);
    listed.startManualRefresh();
    // Waits up to 10 s for the refresh to produce at least one pull request. A timeout sets `ok`
    // to false, but the list pictures are still taken.
    ok &= QTest::qWaitFor([&listed] { return !listed.refreshState().prs.isEmpty(); }, 10000);
    MenuContentActions actions;
    actions.clipboard = QGuiApplication::clipboard();
    // The list window at its default size with an entry selected, narrow, searched, and in
    // dark colours.
    const auto shootList = [&](const QString &name, QSize size, const QString &search) {
        // Each shot builds a fresh window, so the size, selection and search of one picture do not
        // carry over to the next.
        auto *list = new ListWindow(
            listed, [] { return true; }, actions);
        list->setTrayAvailable(false);
        list->resize(size);
        auto *entries = list->findChild<QListView *>(QStringLiteral("entries"));
        // Row 1 of the model, the second entry, is selected. This needs at least two entries; with
        // fewer the index is invalid.
        entries->setCurrentIndex(entries->model()->index(1, 0));
        // An empty search string leaves the list unfiltered.
        list->findChild<QLineEdit *>(QStringLiteral("search"))->setText(search);
        ok &= save(list, out.filePath(QStringLiteral("list-window-%1.png").arg(name)));
        list->close();
        // The window is deleted, and pending events are processed before the next shot builds its
        // own window.
        delete list;
        QCoreApplication::processEvents();
    };
    shootList(QStringLiteral("default"), QSize(860, 540), {});
    shootList(QStringLiteral("narrow"), QSize(460, 680), {});
    shootList(QStringLiteral("filter"), QSize(860, 540), QStringLiteral("fix"));
    // Style and palette change only after the first three shots, so those keep the default look.
    // Moving these two lines earlier would darken every list picture.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
    shootList(QStringLiteral("dark"), QSize(860, 540), {});
    // Exits with 0 only when every picture was written and the demo refresh produced pull
    // requests.
    return ok ? 0 : 1;
}
