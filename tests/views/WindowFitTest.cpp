// Every window shows its texts whole in every shipped language: no label or button squeezed
// below the room its text needs, no tab title cut, and each window fits a 1920×1080 screen at
// 150 % (1280×720 logical pixels). CTest runs it at scale 1 and again at 1.5.
#include "TokenSources.h"
#include "platform/SecretStore.h"
#include "platform/Translations.h"
#include "services/DemoGitHubService.h"
#include "state/AppState.h"
#include "state/LaunchAtLoginManager.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/listwindow/ListWindow.h"
#include "views/onboarding/OnboardingWindow.h"
#include "views/settings/SettingsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

namespace {

// Width and height every window must stay within, in logical pixels.
const QSize kScreen(1280, 720);

// Builds one failure line naming the widget class, its text, its size and its minimumSizeHint;
// widgets that are neither a label nor a button show an empty text.
QString describe(const QWidget *widget) {
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\" is %3×%4, needs %5×%6")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(widget->width())
        .arg(widget->height())
        .arg(widget->minimumSizeHint().width())
        .arg(widget->minimumSizeHint().height());
}

/// The texts of `window` that do not get the room they need, one line each.
QStringList cutTexts(QWidget *window) {
    QStringList cut;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Skips widgets hidden relative to the window, such as those on tabs that are not
        // selected, so only what is on screen is judged.
        if (!widget->isVisibleTo(window))
            continue;
        // A tab title is cut when its tab rectangle is narrower than the title's advance in the
        // bar's font; tab bars skip the size checks below.
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->tabRect(i).width() <
                    tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                    cut << QStringLiteral("tab \"%1\"").arg(tabs->tabText(i));
            }
            continue;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        // Word-wrapping labels can reflow and pixmap labels show no text, so only non-empty,
        // non-wrapping text labels and non-empty buttons are measured.
        const bool textWidget =
            (label && !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull()) ||
            (qobject_cast<QAbstractButton *>(widget) &&
             !qobject_cast<QAbstractButton *>(widget)->text().isEmpty());
        if (!textWidget)
            continue;
        const QSize needed = widget->minimumSizeHint();
        // A widget smaller than its minimumSizeHint in either direction cannot show its text
        // whole.
        if (widget->width() < needed.width() || widget->height() < needed.height()) {
            cut << describe(widget);
            continue;
        }
        // A layout with too little room keeps its widgets' sizes and lets them run past the
        // edge of what holds them, where they are cut off.
        const int left = widget->mapTo(window, QPoint(0, 0)).x();
        // Walks up the parents to the window. For example, a widget at x 300 and 200 wide inside a
        // holder at x 100 and 350 wide ends at 500, past 450, and is reported.
        for (QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
            // The window is its own origin, so its left edge is 0.
            const int holderLeft = holder == window ? 0 : holder->mapTo(window, QPoint(0, 0)).x();
            if (left < holderLeft || left + widget->width() > holderLeft + holder->width()) {
                cut << describe(widget) + QStringLiteral(", runs past the edge of ") +
                           QString::fromLatin1(holder->metaObject()->className());
                break;
            }
            if (holder == window)
                break;
        }
    }
    return cut;
}

void checkWindow(QWidget *window, const QString &name) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Lets pending layout and resize events run before anything is measured.
    QCoreApplication::processEvents();
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(),
             qPrintable(name + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    // The window itself must fit the logical screen too.
    QVERIFY2(
        window->width() <= kScreen.width() && window->height() <= kScreen.height(),
        qPrintable(
            QStringLiteral("%1 is %2×%3").arg(name).arg(window->width()).arg(window->height())));
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt calls this before every row, so each language starts from a fresh temporary settings file
    // and a new AppState.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        // Settings live in the temporary directory, so rows never share or keep them.
        auto preferences = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("q.conf")));
        preferences->setExcludedLabels(QStringLiteral("wontfix, dependencies"));
        auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
        auto accounts = std::make_shared<AccountManager>(preferences, vault);
        accounts->addAccount({QUuid::createUuid(), GitProvider::github, QStringLiteral("Work"),
                              defaultBaseURL(GitProvider::github), true});
        accounts->addAccount({QUuid::createUuid(), GitProvider::gitlab, QStringLiteral("Company"),
                              QStringLiteral("https://git.example.com/api/v4"), false});
        // The demo answers after a real pause, as a server would.
        m_clock = SystemClock::shared();
        // m_services holds the same preferences, vault and accounts as the state, so the windows
        // see one set of data.
        m_services = AppServices{preferences, vault, accounts, std::make_shared<NetworkTransport>(),
                                 m_clock};
        m_state = std::make_unique<AppState>(
            AppStateDependencies{preferences, m_clock,
                                 [accounts] { return accounts->loadAccounts(); }, test::noTokens(),
                                 [](const ProviderAccount &, const QString &) {
                                     return std::shared_ptr<GitServiceProtocol>();
                                 },
                                 [] { return true; }},
            std::make_shared<DemoGitHubService>(m_clock), nullptr, false);
    }
    void cleanup() {
        // The state is released before its settings directory is deleted, and English is installed
        // again for the next row.
        m_state.reset();
        m_dir.reset();
        installTranslations({});
    }

    void windowsFitTheirTexts_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "fr", "es", "pt_BR"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void windowsFitTheirTexts() {
        QFETCH(QString, language);
        QCOMPARE(installTranslations({language}), language);

        LaunchAtLoginManager launchAtLogin(LoginItemService(
            m_dir->filePath(QStringLiteral("autostart")), QCoreApplication::applicationFilePath()));
        SettingsView settings(
            SettingsServices{m_state.get(), m_services.preferences, m_services.accounts,
                             m_services.vault, &launchAtLogin, m_clock,
                             QStringLiteral("https://example.com/help"), [](const QUrl &) {}});
        // Visits every settings tab up to about, since each tab lays out different texts.
        for (int tab = 0; tab <= int(SettingsTab::about); ++tab) {
            settings.selectTab(SettingsTab(tab));
            checkWindow(&settings, QStringLiteral("settings tab %1").arg(tab));
        }

        // One account form for each provider, because each form shows its own texts.
        for (GitProvider provider : allGitProviders()) {
            AccountFormDialog form(provider, false, m_services, *m_state);
            checkWindow(&form, QStringLiteral("account form for ") + displayName(provider));
        }

        OnboardingWindow onboarding(m_services, *m_state);
        checkWindow(&onboarding, QStringLiteral("first-run window"));

        // The list window needs entries to lay out, so the test waits for the demo refresh to
        // bring PRs, failing if QTest::qWaitFor's default timeout passes first.
        m_state->startManualRefresh();
        QVERIFY(QTest::qWaitFor([this] { return !m_state->refreshState().prs.isEmpty(); }));
        ListWindow list(
            *m_state, [] { return true; }, MenuContentActions{});
        checkWindow(&list, QStringLiteral("list window"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<Clock> m_clock;
    AppServices m_services;
    std::unique_ptr<AppState> m_state;
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
