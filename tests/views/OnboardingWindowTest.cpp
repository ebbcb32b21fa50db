#include "views/onboarding/OnboardingWindow.h"
#include "LoopbackHttpServer.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/SecretStore.h"
#include "state/AppState.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/onboarding/ProviderCard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

Q_DECLARE_METATYPE(quorril::GitProvider)

namespace {

class EmptyClient : public GitServiceProtocol {
public:
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        co_return QList<PullRequest>{};
    }
};

} // namespace

class OnboardingWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_github;
    std::unique_ptr<QTemporaryDir> m_dir;
    AppServices m_services;
    std::unique_ptr<AppState> m_state;

    QPointer<OnboardingWindow> openWindow() {
        auto *window = new OnboardingWindow(m_services, *m_state);
        window->show();
        return window;
    }
    static QList<ProviderCard *> cards(OnboardingWindow *window) {
        return window->findChildren<ProviderCard *>();
    }
    static ProviderCard *card(OnboardingWindow *window, GitProvider provider) {
        for (ProviderCard *card : cards(window)) {
            if (card->provider() == provider)
                return card;
        }
        return nullptr;
    }
    static AccountFormDialog *openForm(OnboardingWindow *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(u"continueButton"_qs), Qt::LeftButton);
        return window->findChild<AccountFormDialog *>();
    }
    static QColor textColor(ProviderCard *card, const char *label) {
        return card->findChild<QLabel *>(QLatin1String(label))
            ->palette()
            .color(QPalette::WindowText);
    }

private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::setApplicationDisplayName(u"Quorril"_qs);
        m_github = std::make_unique<LoopbackHttpServer>();
        qputenv("QUORRIL_GITHUB_API_URL", m_github->url().toUtf8());
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        auto preferences =
            std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("quorril.conf")));
        auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
        auto accounts = std::make_shared<AccountManager>(preferences, vault);
        m_services = AppServices{preferences, vault, accounts, std::make_shared<NetworkTransport>(),
                                 std::make_shared<VirtualClock>()};
        AppStateDependencies deps{preferences,
                                  m_services.clock,
                                  [accounts] { return accounts->loadAccounts(); },
                                  test::tokensOf(vault),
                                  [](const ProviderAccount &, const QString &) {
                                      return std::make_shared<EmptyClient>();
                                  },
                                  [] { return true; }};
        m_state = std::make_unique<AppState>(deps, nullptr, nullptr, false);
    }

    void cleanup() {
        // Deleting a window deletes its form too: hold them by guards.
        QList<QPointer<OnboardingWindow>> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<OnboardingWindow *>(widget))
                windows.append(window);
        }
        qDeleteAll(windows);
        QCoreApplication::processEvents();
        m_state.reset();
    }

    void opensWithTheGitHubCardSelected() {
        QPointer<OnboardingWindow> window = openWindow();
        QCOMPARE(window->windowTitle(), u"Get Started \u2014 Quorril"_qs);
        QCOMPARE(window->width(), 500);
        QList<GitProvider> order;
        for (ProviderCard *card : cards(window))
            order.append(card->provider());
        QCOMPARE(order, allGitProviders());
        QCOMPARE(window->selectedProvider(), GitProvider::github);
        for (ProviderCard *card : cards(window)) {
            const bool github = card->provider() == GitProvider::github;
            QCOMPARE(card->isChecked(), github);
            QCOMPARE(card->findChild<QLabel *>(u"checkMark"_qs)->isVisible(), github);
            QCOMPARE(textColor(card, "providerName") == QColor(Qt::white), github);
            QCOMPARE(card->findChild<QLabel *>(u"providerDetail"_qs) != nullptr,
                     needsServerAddress(card->provider()));
        }
    }

    void pressingGiteaMovesTheHighlightAndOpensItsForm() {
        QPointer<OnboardingWindow> window = openWindow();
        ProviderCard *gitea = card(window, GitProvider::gitea);
        QColor selfHostedBefore = textColor(gitea, "providerDetail");
        QVERIFY(selfHostedBefore != QColor(Qt::white) && selfHostedBefore.alphaF() < 1.0);

        QTest::mouseClick(gitea, Qt::LeftButton);
        QCOMPARE(window->selectedProvider(), GitProvider::gitea);
        for (ProviderCard *card : cards(window))
            QCOMPARE(card->isChecked(), card == gitea);
        QCOMPARE(gitea->findChild<QLabel *>(u"providerDetail"_qs)->text(), u"Self-hosted"_qs);
        const QColor selfHosted = textColor(gitea, "providerDetail");
        QCOMPARE(selfHosted.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(qRound(selfHosted.alphaF() * 100), 80);
        QVERIFY(
            !card(window, GitProvider::github)->findChild<QLabel *>(u"checkMark"_qs)->isVisible());

        AccountFormDialog *form = openForm(window);
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowModality(), Qt::WindowModal);
        QVERIFY(form->findChild<QLineEdit *>(u"serverField"_qs));
    }

    void keysOnACardContinueWithIt_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<int>("key");
        QTest::newRow("Return on the Gitea card") << GitProvider::gitea << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad on the GitLab card")
            << GitProvider::gitlab << int(Qt::Key_Enter);
        QTest::newRow("Space on the Gitea card") << GitProvider::gitea << int(Qt::Key_Space);
        QTest::newRow("Return on the GitHub Enterprise Server card")
            << GitProvider::githubEnterprise << int(Qt::Key_Return);
        QTest::newRow("Return on the GitHub card, focused as the window opens")
            << GitProvider::github << int(Qt::Key_Return);
    }
    void keysOnACardContinueWithIt() {
        QFETCH(GitProvider, provider);
        QFETCH(int, key);
        QPointer<OnboardingWindow> window = openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ProviderCard *target = card(window, provider);
        if (provider == GitProvider::github)
            QTRY_COMPARE(QApplication::focusWidget(), target);
        else
            target->setFocus(Qt::TabFocusReason);
        // Continue is the button drawn as the default, and the one Enter stands for.
        QVERIFY(window->findChild<QPushButton *>(u"continueButton"_qs)->isDefault());

        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(window->selectedProvider(), provider);
        QVERIFY(target->isChecked());
        QPointer<AccountFormDialog> form = window->findChild<AccountFormDialog *>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->findChild<QLineEdit *>(u"serverField"_qs) != nullptr,
                 needsServerAddress(provider));
        QCOMPARE(form->windowTitle(), u"Add "_qs + displayName(provider) + u" Account"_qs);
    }

    void theFocusedCardShowsARing_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::newRow("the selected card") << GitProvider::github;
        QTest::newRow("a card that is not selected") << GitProvider::gitlab;
    }
    void theFocusedCardShowsARing() {
        QFETCH(GitProvider, provider);
        QPointer<OnboardingWindow> window = openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ProviderCard *target = card(window, provider);
        window->findChild<QPushButton *>(u"continueButton"_qs)->setFocus();
        QTRY_VERIFY(!target->hasFocus());
        const QImage plain = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QVERIFY(target->grab().toImage() != plain);
    }

    void cancellingTheFormKeepsTheWindowAndItsSelection() {
        QPointer<OnboardingWindow> window = openWindow();
        QTest::mouseClick(card(window, GitProvider::gitlab), Qt::LeftButton);
        QPointer<AccountFormDialog> form = openForm(window);
        QTest::mouseClick(form->findChild<QPushButton *>(u"cancelButton"_qs), Qt::LeftButton);
        QTRY_VERIFY(form.isNull());
        QTest::qWait(20);

        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
        QCOMPARE(window->selectedProvider(), GitProvider::gitlab);
        QVERIFY(!m_services.preferences->hasCompletedOnboarding());
        QVERIFY(openForm(window));
    }

    void savingAnAccountClosesTheWindow() {
        m_github->enqueue(ScriptedResponse::json(200, R"({"login":"me"})"));
        m_github->enqueue(ScriptedResponse::json(200, R"({"data":{"viewer":{"login":"me"}}})"));
        QPointer<OnboardingWindow> window = openWindow();
        AccountFormDialog *form = openForm(window);
        auto *token = form->findChild<QLineEdit *>(u"tokenField"_qs);
        QTest::keyClicks(token, u"ghp_secret"_qs);
        QTest::keyClick(token, Qt::Key_Return);

        QTRY_VERIFY(window.isNull());
        QVERIFY(m_services.preferences->hasCompletedOnboarding());
        const QList<ProviderAccount> stored = m_services.accounts->loadAccounts();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().provider, GitProvider::github);
        QCOMPARE(m_github->requests().size(), 2);
    }
};

QTEST_MAIN(OnboardingWindowTest)
#include "OnboardingWindowTest.moc"
