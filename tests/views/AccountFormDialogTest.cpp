#include "views/accountform/AccountFormDialog.h"
#include "CaptureLogSink.h"
#include "LoopbackHttpServer.h"
#include "RunToEnd.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/SecretStore.h"
#include "state/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quorril;
using namespace quorril::test;

Q_DECLARE_METATYPE(quorril::GitProvider)
Q_DECLARE_METATYPE(quorril::test::ScriptedResponse)

namespace {

/// The real keyring, with a record of what was stored and an optional refusal.
class RecordingSecretStore : public SecretStore {
public:
    QStringList storedKeys;
    int refuseWith = SecretStatus::success;
    std::function<void()> onStore;

    QCoro::Task<int> store(QString service, QString account, QString label, QByteArray secret,
                           CancellationPtr cancellation) override {
        if (onStore)
            onStore();
        if (refuseWith != SecretStatus::success)
            return answer(refuseWith);
        storedKeys.append(account);
        return m_real->store(std::move(service), std::move(account), std::move(label),
                             std::move(secret), std::move(cancellation));
    }
    QCoro::Task<QList<SecretLookup>> lookup(QString service, QStringList accounts,
                                            CancellationPtr cancellation) override {
        return m_real->lookup(std::move(service), std::move(accounts), std::move(cancellation));
    }
    QCoro::Task<int> clear(QString service, QString account,
                           CancellationPtr cancellation) override {
        return m_real->clear(std::move(service), std::move(account), std::move(cancellation));
    }

private:
    static QCoro::Task<int> answer(int status) { co_return status; }

    std::shared_ptr<SecretStore> m_real = LibsecretStore::shared();
};

class EmptyClient : public GitServiceProtocol {
public:
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        co_return QList<PullRequest>{};
    }
};

ScriptedResponse answer(int status, QByteArray body = "{}", int delayMs = 0) {
    ScriptedResponse response = ScriptedResponse::json(status, std::move(body));
    response.delayMs = delayMs;
    return response;
}

} // namespace

class AccountFormDialogTest : public QObject {
    Q_OBJECT

    // The public roots are read once per process: this server stands for GitHub and GitLab.
    std::unique_ptr<LoopbackHttpServer> m_hosted;
    // A fresh one per test for Gitea, so no answer is left over for the next test.
    std::unique_ptr<LoopbackHttpServer> m_gitea;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<RecordingSecretStore> m_keyring;
    AppServices m_services;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ScopedLogCapture> m_log;

    /// How often the state was asked to reload its accounts.
    int reloads() const {
        int count = 0;
        for (const QString &line : m_log->sink().texts(u"app"_qs, LogLevel::Info))
            count += line.startsWith(u"Accounts reloaded:") ? 1 : 0;
        return count;
    }

    QPointer<AccountFormDialog> addForm(GitProvider provider, bool onboarding = false) {
        auto *form = new AccountFormDialog(provider, onboarding, m_services, *m_state);
        form->show();
        return form;
    }
    QPointer<AccountFormDialog> editForm(const ProviderAccount &account) {
        auto *form = new AccountFormDialog(account, m_services, *m_state);
        form->show();
        return form;
    }
    template<class W>
    static W *part(AccountFormDialog *form, const char *name) {
        return form->findChild<W *>(QLatin1String(name));
    }
    static void type(AccountFormDialog *form, const char *field, const QString &text) {
        auto *edit = part<QLineEdit>(form, field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    /// A Gitea form filled in against this test's server.
    QPointer<AccountFormDialog> filledGiteaForm(bool onboarding = false) {
        QPointer<AccountFormDialog> form = addForm(GitProvider::gitea, onboarding);
        type(form, "serverField", m_gitea->url());
        type(form, "tokenField", u"gitea-secret"_qs);
        return form;
    }
    std::optional<QString> storedToken(const ProviderAccount &account) const {
        return runToEnd(m_services.vault->getToken(tokenKey(account.id)));
    }

private Q_SLOTS:
    void initTestCase() {
        m_hosted = std::make_unique<LoopbackHttpServer>();
        qputenv("QUORRIL_GITHUB_API_URL", m_hosted->url().toUtf8());
        qputenv("QUORRIL_GITLAB_API_URL", m_hosted->url().toUtf8());
    }

    void init() {
        m_gitea = std::make_unique<LoopbackHttpServer>();
        m_dir = std::make_unique<QTemporaryDir>();
        auto preferences =
            std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("quorril.conf")));
        m_keyring = std::make_shared<RecordingSecretStore>();
        auto vault = std::make_shared<TokenVault>(m_keyring);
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
        m_log = std::make_unique<ScopedLogCapture>();
    }

    void cleanup() {
        for (QWidget *window : QApplication::topLevelWidgets())
            delete qobject_cast<AccountFormDialog *>(window);
        QCoreApplication::processEvents();
        m_state.reset();
        m_log.reset();
    }

    void opensWithItsValuesAndEnablesSaveOnlyWhenComplete_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("primary");
        QTest::newRow("a new GitHub account is named GitHub and has no server field")
            << GitProvider::github << false << "Add GitHub Account"
            << "GitHub"
            << ""
            << "Add Account";
        QTest::newRow("a new GitLab account")
            << GitProvider::gitlab << false << "Add GitLab Account"
            << "GitLab"
            << ""
            << "Add Account";
        QTest::newRow("a new Gitea account starts with an empty server")
            << GitProvider::gitea << false << "Add Gitea Account"
            << "Gitea"
            << ""
            << "Add Account";
        QTest::newRow("a new GitHub Enterprise Server account needs its server")
            << GitProvider::githubEnterprise << false << "Add GitHub Enterprise Server Account"
            << "GitHub Enterprise Server"
            << ""
            << "Add Account";
        QTest::newRow("editing shows the account's name and server, never its token")
            << GitProvider::gitea << true << "Edit Account"
            << "Home"
            << "https://git.example.org/api/v1"
            << "Save";
    }
    void opensWithItsValuesAndEnablesSaveOnlyWhenComplete() {
        QFETCH(GitProvider, provider);
        QFETCH(bool, editing);
        QFETCH(QString, name);
        QFETCH(QString, server);
        const ProviderAccount existing{QUuid::createUuid(), provider, name, server, true};
        QPointer<AccountFormDialog> form = editing ? editForm(existing) : addForm(provider);

        QTEST(part<QLabel>(form, "titleLabel")->text(), "title");
        QCOMPARE(form->width(), 500);
        QCOMPARE(part<QLineEdit>(form, "nameField")->text(), name);
        auto *serverField = part<QLineEdit>(form, "serverField");
        QCOMPARE(serverField != nullptr, needsServerAddress(provider));
        if (serverField)
            QCOMPARE(serverField->text(), server);
        QCOMPARE(part<QLabel>(form, "tokenCreationLink") != nullptr,
                 provider != GitProvider::gitea);
        auto *token = part<QLineEdit>(form, "tokenField");
        QVERIFY(token->text().isEmpty());
        QCOMPARE(token->echoMode(), QLineEdit::Password);
        auto *primary = part<QPushButton>(form, "primaryButton");
        QTEST(primary->text(), "primary");
        QVERIFY(!primary->isEnabled());

        type(form, "tokenField", u"t0ken"_qs);
        QCOMPARE(primary->isEnabled(), !server.isEmpty() || !needsServerAddress(provider));
        if (serverField) {
            type(form, "serverField", u"https://git.example.org/api/v1"_qs);
            QVERIFY(primary->isEnabled());
        }
        type(form, "nameField", u"   "_qs);
        QVERIFY(!primary->isEnabled());
    }

    void anEnterpriseServerFormAsksOnlyItsServerAndStoresItsAddress() {
        // m_gitea, fresh per test, plays the Enterprise Server; m_hosted is the public GitHub
        // root and must hear nothing.
        const qsizetype publicRequests = m_hosted->requests().size();
        m_gitea->enqueue(answer(200, R"({"login":"me"})"));
        m_gitea->enqueue(answer(200, R"({"data":{"viewer":{"login":"me"}}})"));
        QPointer<AccountFormDialog> form = addForm(GitProvider::githubEnterprise);
        auto *link = part<QLabel>(form, "tokenCreationLink");
        QVERIFY(!link->isVisible());

        // The REST root as it is often copied; the token page follows the server field.
        type(form, "serverField", m_gitea->url(u"/api/v3"_qs));
        QVERIFY(link->isVisible());
        QVERIFY2(link->text().contains(m_gitea->url(u"/settings/tokens/new?scopes=repo"_qs)),
                 qPrintable(link->text()));
        type(form, "tokenField", u"ghe-secret"_qs);
        QSignalSpy saved(form.data(), &AccountFormDialog::accountSaved);
        QTest::mouseClick(part<QPushButton>(form, "primaryButton"), Qt::LeftButton);
        QVERIFY(saved.wait(5000));

        const ProviderAccount stored = m_services.accounts->loadAccounts().value(0);
        QCOMPARE(stored.provider, GitProvider::githubEnterprise);
        QCOMPARE(stored.baseURL, m_gitea->url());
        QStringList sent;
        for (const RecordedRequest &r : m_gitea->requests())
            sent << QString::fromUtf8(r.method + ' ' + r.target);
        QCOMPARE(sent, QStringList({"GET /api/v3/user", "POST /api/graphql"}));
        QCOMPARE(m_hosted->requests().size(), publicRequests);
    }

    void plainHttpToAnotherHostIsWarnedAbout_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("warned");
        QTest::newRow("plain http to a server on the network")
            << "http://gitea.example.com/api/v1" << true;
        QTest::newRow("plain http to this machine") << "http://127.0.0.1:3000/api/v1" << false;
        QTest::newRow("https") << "https://gitea.example.com/api/v1" << false;
    }
    void plainHttpToAnotherHostIsWarnedAbout() {
        QFETCH(QString, server);
        QFETCH(bool, warned);
        QPointer<AccountFormDialog> form = addForm(GitProvider::gitea);
        auto *warning = part<QLabel>(form, "unencryptedWarning");
        QVERIFY(warning);
        QVERIFY(!warning->isVisible());
        type(form, "serverField", server);
        QCOMPARE(warning->isVisible(), warned);
        QCOMPARE(warning->text(), u"The token will be sent unencrypted"_qs);
        type(form, "tokenField", u"t0ken"_qs);
        // A warning, not a refusal.
        QVERIFY(part<QPushButton>(form, "primaryButton")->isEnabled());
        type(form, "serverField", u"https://gitea.example.com/api/v1"_qs);
        QVERIFY(!warning->isVisible());
    }

    void aGoodTokenAddsTheAccountAndReloads_data() {
        QTest::addColumn<bool>("onboarding");
        QTest::newRow("from the first-run window the onboarding flag is set") << true;
        QTest::newRow("from the accounts list the flag is left alone") << false;
    }
    void aGoodTokenAddsTheAccountAndReloads() {
        QFETCH(bool, onboarding);
        m_hosted->enqueue(answer(200, R"({"id":7,"username":"me"})"));
        m_hosted->enqueue(answer(200, "[]"));
        QPointer<AccountFormDialog> form = addForm(GitProvider::gitlab, onboarding);
        QSignalSpy saved(form.data(), &AccountFormDialog::accountSaved);
        QString progressWhileStoring;
        m_keyring->onStore = [&] {
            progressWhileStoring = part<QLabel>(form, "progressText")->text();
        };

        type(form, "tokenField", u" glpat-secret "_qs);
        QTest::keyClick(part<QLineEdit>(form, "tokenField"), Qt::Key_Return);
        QVERIFY(form->isValidating());
        QCOMPARE(part<QLabel>(form, "progressText")->text(), u"Validating token..."_qs);
        QVERIFY(!part<QLineEdit>(form, "tokenField")->isEnabled());
        QVERIFY(!part<QPushButton>(form, "cancelButton")->isEnabled());
        QVERIFY(saved.wait(5000));

        const QList<ProviderAccount> stored = m_services.accounts->loadAccounts();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(saved.first().first().value<ProviderAccount>(), stored.first());
        QCOMPARE(stored.first().name, u"GitLab"_qs);
        QCOMPARE(stored.first().baseURL, defaultBaseURL(GitProvider::gitlab));
        QVERIFY(stored.first().isEnabled);
        QCOMPARE(storedToken(stored.first()), u" glpat-secret "_qs);
        QCOMPARE(progressWhileStoring, u"Saving account..."_qs);
        QCOMPARE(m_services.preferences->contains(u"hasCompletedOnboarding"_qs), onboarding);
        QCOMPARE(m_services.preferences->hasCompletedOnboarding(), onboarding);
        QCOMPARE(reloads(), 1);
        QCOMPARE(m_state->accounts(), stored);
        QTRY_VERIFY(form.isNull());
        for (const LogRecord &record : m_log->sink().records)
            QVERIFY2(!record.text.contains(u"glpat-secret"_qs), qPrintable(record.text));
    }

    void aRefusedTokenShowsWhyAndStoresNothing_data() {
        QTest::addColumn<ScriptedResponse>("identity");
        QTest::addColumn<ScriptedResponse>("probe");
        QTest::addColumn<QString>("message");
        QTest::newRow("identity 401")
            << answer(401) << answer(200) << "Invalid token. Please check your access token.";
        QTest::newRow("probe 403 names the scope")
            << answer(200) << answer(403) << "Missing required 'read:repository' scope";
        QTest::newRow("probe 404 has no message of its own")
            << answer(200) << answer(404)
            << "Invalid token or server URL. Please check and try again.";
    }
    void aRefusedTokenShowsWhyAndStoresNothing() {
        QFETCH(ScriptedResponse, identity);
        QFETCH(ScriptedResponse, probe);
        QFETCH(QString, message);
        m_gitea->enqueue(identity);
        if (identity.status == 200)
            m_gitea->enqueue(probe);
        QPointer<AccountFormDialog> form = filledGiteaForm(true);
        QSignalSpy saved(form.data(), &AccountFormDialog::accountSaved);

        QTest::mouseClick(part<QPushButton>(form, "primaryButton"), Qt::LeftButton);
        QTRY_VERIFY(!form->isValidating());

        auto *error = part<QLabel>(form, "errorText");
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), message);
        QVERIFY(!part<QWidget>(form, "progressRow")->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(part<QLineEdit>(form, "serverField")->text(), m_gitea->url());
        QCOMPARE(part<QLineEdit>(form, "tokenField")->text(), u"gitea-secret"_qs);
        QVERIFY(part<QPushButton>(form, "primaryButton")->isEnabled());
        QVERIFY(part<QPushButton>(form, "cancelButton")->isEnabled());
        QCOMPARE(saved.count(), 0);
        QVERIFY(m_keyring->storedKeys.isEmpty());
        QVERIFY(m_services.accounts->loadAccounts().isEmpty());
        QVERIFY(!m_services.preferences->hasCompletedOnboarding());
        QCOMPARE(reloads(), 0);
    }

    void aRefusingKeyringShowsItsMessageAndStoresNoRecord() {
        m_gitea->enqueue(answer(200));
        m_gitea->enqueue(answer(200, "[]"));
        m_keyring->refuseWith = SecretStatus::locked;
        QPointer<AccountFormDialog> form = filledGiteaForm(true);

        form->submit();
        QTRY_VERIFY(!form->isValidating());

        QCOMPARE(part<QLabel>(form, "errorText")->text(),
                 u"Failed to save token: Unable to save token to keyring (status: 1002)"_qs);
        QVERIFY(!form->isSaving());
        QVERIFY(form->isVisible());
        QVERIFY(m_services.accounts->loadAccounts().isEmpty());
        QVERIFY(!m_services.preferences->hasCompletedOnboarding());
        QCOMPARE(reloads(), 0);
    }

    void aGiteaFormWithABlankServerSendsNothing() {
        QPointer<AccountFormDialog> form = filledGiteaForm();
        type(form, "serverField", u"  "_qs);
        QVERIFY(!part<QPushButton>(form, "primaryButton")->isEnabled());

        QTest::keyClick(part<QLineEdit>(form, "tokenField"), Qt::Key_Return);
        QTest::keyClick(form, Qt::Key_Return, Qt::ControlModifier);
        form->submit();
        QVERIFY(!form->isValidating());
        QTest::qWait(50);
        QVERIFY(m_gitea->requests().isEmpty());
        QVERIFY(!part<QLabel>(form, "errorText")->isVisible());
    }

    void editingKeepsTheIdAndTheEnabledFlag() {
        const ProviderAccount home{QUuid::createUuid(), GitProvider::gitea, u"Home"_qs,
                                   m_gitea->url(), false};
        m_services.accounts->addAccount(home);
        runToEnd(m_services.vault->saveToken(u"old-token"_qs, tokenKey(home.id)));
        m_gitea->enqueue(answer(200));
        m_gitea->enqueue(answer(200, "[]"));
        QPointer<AccountFormDialog> form = editForm(home);

        type(form, "nameField", u"Home Lab"_qs);
        type(form, "tokenField", u"new-token"_qs);
        QSignalSpy saved(form.data(), &AccountFormDialog::accountSaved);
        QTest::mouseClick(part<QPushButton>(form, "primaryButton"), Qt::LeftButton);
        QVERIFY(saved.wait(5000));

        ProviderAccount expected = home;
        expected.name = u"Home Lab"_qs;
        QCOMPARE(m_services.accounts->loadAccounts(), QList<ProviderAccount>{expected});
        QCOMPARE(storedToken(home), u"new-token"_qs);
        QCOMPARE(m_gitea->requests().first().header("Authorization"), "token new-token");
        QVERIFY(!m_services.preferences->hasCompletedOnboarding());
        QCOMPARE(reloads(), 1);
    }

    void aSecondSubmitWhileOneRunsDoesNothing() {
        m_gitea->enqueue(answer(200, "{}", 300));
        m_gitea->enqueue(answer(200, "[]"));
        QPointer<AccountFormDialog> form = filledGiteaForm();
        QSignalSpy saved(form.data(), &AccountFormDialog::accountSaved);

        form->submit();
        QVERIFY(!part<QPushButton>(form, "primaryButton")->isEnabled());
        form->submit();
        QTest::keyClick(form, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(saved.wait(5000));
        QTest::qWait(100);

        QCOMPARE(m_gitea->requests().size(), 2);
        QCOMPARE(m_keyring->storedKeys.size(), 1);
        QCOMPARE(m_services.accounts->loadAccounts().size(), 1);
        QCOMPARE(reloads(), 1);
    }

    void closingTheFormWhileValidatingLetsTheSaveFinish() {
        m_gitea->enqueue(answer(200, "{}", 300));
        m_gitea->enqueue(answer(200, "[]"));
        QPointer<AccountFormDialog> form = filledGiteaForm(true);

        form->submit();
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_VERIFY(form.isNull());
        QVERIFY(m_services.accounts->loadAccounts().isEmpty());

        QTRY_COMPARE(m_services.accounts->loadAccounts().size(), 1);
        const ProviderAccount stored = m_services.accounts->loadAccounts().first();
        QCOMPARE(storedToken(stored), u"gitea-secret"_qs);
        QVERIFY(m_services.preferences->hasCompletedOnboarding());
        QCOMPARE(reloads(), 1);
        QCOMPARE(m_state->accounts().size(), 1);
    }
};

QTEST_MAIN(AccountFormDialogTest)
#include "AccountFormDialogTest.moc"
