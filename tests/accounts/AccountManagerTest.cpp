/*
 * Tests AccountManager against a real Preferences file in a temporary folder and the shared
 * libsecret token vault. It covers adding, updating and deleting accounts, with their order and
 * log lines, and what happens on duplicate ids and on a stored list that cannot be read, which is
 * kept aside before anything overwrites it. It also checks how a token is rolled back when the
 * settings write fails, and that tokens reach neither the log nor the settings file. init gives
 * each test a fresh folder, Preferences and manager, but the vault's store is shared, so tests
 * rely on fresh account ids.
 */
#include "accounts/AccountManager.h"
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "accounts/AccountSaving.h"
#include "state/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using quorril::test::runToEnd;
using quorril::test::ScopedLogCapture;

namespace {

// Each call creates a new random id, so tokens stored under tokenKey(id) in the shared vault do
// not collide across tests; the account uses the provider's default base URL and is enabled.
ProviderAccount makeAccount(const QString &name, GitProvider provider = GitProvider::github) {
    return {QUuid::createUuid(), provider, name, defaultBaseURL(provider), true};
}

// The stored keys as QStrings, for reading the raw bytes through Preferences.
const QString kAccountsKey = QLatin1String(AccountManager::accountsKey);
const QString kUnreadableKey = QLatin1String(AccountManager::unreadableAccountsKey);

} // namespace

class AccountManagerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before every test slot, so each test starts with an empty settings file.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("quorril.conf")));
        m_vault = std::make_shared<TokenVault>(LibsecretStore::shared());
        m_manager = std::make_unique<AccountManager>(m_prefs, m_vault);
    }

    void aFailedSettingsWriteIsAFailureAndLeavesNoToken() {
        // A regular file where the settings folder should be: the store cannot be written.
        const QString blocker = m_dir->filePath(QStringLiteral("blocked"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The settings path lies under a regular file, so its folder can never be created.
        auto prefs = std::make_shared<Preferences>(blocker + QStringLiteral("/quorril.conf"));
        const AccountManager manager(prefs, m_vault);
        const ProviderAccount work = makeAccount(u"Work"_qs);

        const std::optional<QString> failure =
            runToEnd(storeAccount(work, QStringLiteral("tok-123"), false, *m_vault, manager));
        // storeAccount returns the same message Preferences reports for its failed write.
        QCOMPARE(failure, std::optional(prefs->writeFailureMessage()));
        QVERIFY(failure->startsWith(QStringLiteral("Could not save settings: cannot write ")));
        QVERIFY(manager.loadAccounts().isEmpty());
        // The token saved before the failed write has been removed again.
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(work.id))), std::nullopt);

        // saveAccounts reports the same kind of failure by throwing rather than returning a
        // message.
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError, manager.saveAccounts({work}));
    }

    void aFailedWriteOfAnEditPutsTheTokenBack_data() {
        QTest::addColumn<std::optional<QString>>("previousToken");
        QTest::newRow("the token it replaced comes back") << std::optional(u"old-token"_qs);
        QTest::newRow("an account that had no token is left without one")
            << std::optional<QString>();
    }
    void aFailedWriteOfAnEditPutsTheTokenBack() {
        QFETCH(std::optional<QString>, previousToken);
        const QString folder = m_dir->filePath(QStringLiteral("settings"));
        QVERIFY(QDir().mkpath(folder));
        auto prefs = std::make_shared<Preferences>(folder + QStringLiteral("/quorril.conf"));
        const AccountManager manager(prefs, m_vault);
        const ProviderAccount work = makeAccount(u"Work"_qs);
        // Added while the folder is still writable, so the stored list holds the unedited account.
        manager.addAccount(work);
        if (previousToken)
            runToEnd(m_vault->saveToken(*previousToken, tokenKey(work.id)));

        // The settings finish their deferred sync; then the folder turns into a file: what was
        // read stays readable, nothing can be written.
        QCoreApplication::processEvents();
        QVERIFY(QDir().rename(folder, m_dir->filePath(QStringLiteral("moved"))));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        ProviderAccount moved = work;
        // The edit changes the base URL, so it is visible whether the old record survived the
        // failed write.
        moved.baseURL = u"https://git.example.org/api/v3"_qs;
        const std::optional<QString> failure =
            runToEnd(storeAccount(moved, QStringLiteral("new-token"), true, *m_vault, manager));
        // value_or gives a text that cannot match, so a missing failure shows up as a readable
        // mismatch.
        QCOMPARE(failure.value_or(u"no failure"_qs), prefs->writeFailureMessage());
        QCOMPARE(manager.loadAccounts(), QList<ProviderAccount>{work});
        // After the failed edit the vault holds the previous token again, or no token when the row
        // had none.
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(work.id))), previousToken);
    }

    void anEmptyStoreLoadsEmptyAndAddStoresOneAccount() {
        ScopedLogCapture cap;
        QVERIFY(m_manager->loadAccounts().isEmpty());
        QVERIFY(cap->contains(u"auth"_qs, LogLevel::Debug, u"No accounts data found"_qs));

        const ProviderAccount work = makeAccount(u"Work"_qs);
        m_manager->addAccount(work);
        // addAccount writes the whole list through the same encoder that encodeAccountList uses.
        QCOMPARE(m_prefs->bytes(kAccountsKey), encodeAccountList({work}));
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{work});
        // The save is logged before the add, and nothing else is logged at Info on the auth
        // category.
        QCOMPARE(cap->texts(u"auth"_qs, LogLevel::Info),
                 QStringList({u"Saved 1 accounts"_qs, u"Added account: Work (GitHub)"_qs}));
        QVERIFY(cap->contains(u"auth"_qs, LogLevel::Debug, u"Retrieved 1 accounts"_qs));
    }

    // Updating replaces the matching entry where it stands; the renamed account stays ahead of the
    // second.
    void updateReplacesInPlaceAndKeepsOrder() {
        const ProviderAccount first = makeAccount(u"First"_qs);
        const ProviderAccount second = makeAccount(u"Second"_qs, GitProvider::gitlab);
        m_manager->addAccount(first);
        m_manager->addAccount(second);

        ProviderAccount renamed = first;
        renamed.name = u"Renamed"_qs;
        renamed.isEnabled = false;
        ScopedLogCapture cap;
        m_manager->updateAccount(renamed);
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>({renamed, second}));
        QVERIFY(cap->contains(u"auth"_qs, LogLevel::Info, u"Updated account: Renamed (GitHub)"_qs));
    }

    // An id that is not stored causes no write, one error line, and no Info line on auth.
    void updatingAnUnknownAccountWritesNothing() {
        m_manager->addAccount(makeAccount(u"Kept"_qs));
        const auto before = m_prefs->bytes(kAccountsKey);
        ScopedLogCapture cap;
        m_manager->updateAccount(makeAccount(u"Stranger"_qs));
        QCOMPARE(m_prefs->bytes(kAccountsKey), before);
        QCOMPARE(cap->texts(u"error"_qs, LogLevel::Error),
                 QStringList(u"Failed to update account: account not found"_qs));
        QVERIFY(cap->texts(u"auth"_qs, LogLevel::Info).isEmpty());
    }

    // Deleting removes only the deleted account's token. Deleting an id that is not stored still
    // rewrites the list ("Saved 1 accounts") and logs the removal.
    void deleteRemovesTokenThenRecordAndAnUnknownAccountStillRewrites() {
        const ProviderAccount kept = makeAccount(u"Kept"_qs);
        const ProviderAccount gone = makeAccount(u"Gone"_qs, GitProvider::gitea);
        m_manager->addAccount(kept);
        m_manager->addAccount(gone);
        runToEnd(m_vault->saveToken(u"gitea-token"_qs, tokenKey(gone.id)));
        runToEnd(m_vault->saveToken(u"kept-token"_qs, tokenKey(kept.id)));

        // deleteAccount returns a task; runToEnd drives it to completion before the checks.
        runToEnd(m_manager->deleteAccount(gone));
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{kept});
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(gone.id))), std::nullopt);
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(kept.id))), u"kept-token"_qs);

        ScopedLogCapture cap;
        const ProviderAccount stranger = makeAccount(u"Stranger"_qs, GitProvider::gitlab);
        runToEnd(m_manager->deleteAccount(stranger));
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{kept});
        QCOMPARE(cap->texts(u"auth"_qs, LogLevel::Info),
                 QStringList({u"Saved 1 accounts"_qs, u"Removed account: Stranger (GitLab)"_qs}));
    }

    // saveAccounts stores the list as given, twins included. Updating then changes only the first
    // entry with that id, while deleting removes every entry with it.
    void duplicateIdsUpdateTheFirstAndDeleteAll() {
        const ProviderAccount a = makeAccount(u"A"_qs);
        ProviderAccount twin = a;
        twin.name = u"Twin"_qs;
        const ProviderAccount b = makeAccount(u"B"_qs);
        m_manager->saveAccounts({a, b, twin});

        ProviderAccount changed = a;
        changed.name = u"Changed"_qs;
        m_manager->updateAccount(changed);
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>({changed, b, twin}));

        runToEnd(m_manager->deleteAccount(a));
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{b});
    }

    // Three kinds of unreadable data: text that is not JSON, the wrong top-level JSON type, and a
    // well-formed account whose provider is not known.
    void anUnreadableListIsKeptAsideBeforeAnythingReplacesIt_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("text that is not JSON") << QByteArray("not json at all");
        QTest::newRow("a JSON object instead of an array") << QByteArray("{\"id\":\"x\"}");
        QTest::newRow("an account with an unknown provider")
            << QByteArray("[{\"id\":\"6F9619FF-8B86-D011-B42D-00CF4FC964FF\",\"provider\":"
                          "\"Bitbucket\",\"name\":\"B\",\"baseURL\":\"https://b.example\","
                          "\"isEnabled\":true}]");
    }
    // Loading unreadable data returns an empty list and leaves the bytes untouched. Only the first
    // write that actually replaces the list copies them under the unreadable key.
    void anUnreadableListIsKeptAsideBeforeAnythingReplacesIt() {
        QFETCH(QByteArray, stored);
        m_prefs->setBytes(kAccountsKey, stored);

        ScopedLogCapture cap;
        QVERIFY(m_manager->loadAccounts().isEmpty());
        QCOMPARE(m_prefs->bytes(kAccountsKey), stored);
        QCOMPARE(cap->texts(u"error"_qs, LogLevel::Error),
                 QStringList(u"Failed to decode accounts: The data couldn't be read because it "
                             u"isn't in the correct format."_qs));

        const ProviderAccount account = makeAccount(u"Work"_qs);
        // The update finds no match in the empty decoded list and writes nothing, so no copy is
        // kept yet.
        m_manager->updateAccount(account);
        QCOMPARE(m_prefs->bytes(kAccountsKey), stored);
        QCOMPARE(m_prefs->bytes(kUnreadableKey), std::nullopt);

        // The add is the first real write, so the stored bytes are copied aside before the new
        // list replaces them.
        m_manager->addAccount(account);
        QCOMPARE(m_prefs->bytes(kUnreadableKey), stored);
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{account});
        QVERIFY(cap->contains(u"error"_qs, LogLevel::Error,
                              u"Kept unreadable accounts data under providerAccounts.unreadable "
                              u"before saving a new list"_qs));
    }

    // A copy kept from before is logged with its contents before the newer unreadable list takes
    // its place.
    void anOlderKeptCopyIsLoggedBeforeItIsReplaced() {
        m_prefs->setBytes(kUnreadableKey, QByteArray("older broken list"));
        m_prefs->setBytes(kAccountsKey, QByteArray("newer broken list"));
        const ProviderAccount account = makeAccount(u"Work"_qs);

        ScopedLogCapture cap;
        // Deleting an account that is not stored still rewrites the list, which triggers keeping
        // the newer data aside.
        runToEnd(m_manager->deleteAccount(account));
        QCOMPARE(m_prefs->bytes(kUnreadableKey), QByteArray("newer broken list"));
        // The rewritten list was built from the empty decoded list, so it now loads as empty.
        QCOMPARE(m_manager->loadAccounts(), QList<ProviderAccount>{});
        const QStringList errors = cap->texts(u"error"_qs, LogLevel::Error);
        const qsizetype older =
            errors.indexOf(u"Replacing older unreadable accounts data: older broken list"_qs);
        const qsizetype kept = errors.indexOf(
            u"Kept unreadable accounts data under providerAccounts.unreadable before saving a new "
            u"list"_qs);
        QVERIFY(older >= 0);
        // The older copy must be logged before the new one is reported kept.
        QVERIFY(kept > older);
    }

    // A recognisable token goes through add, update and delete; no log record and no settings file
    // content may contain it.
    void aTokenAppearsInNeitherTheLogNorTheSettingsFile() {
        ScopedLogCapture cap;
        const QString token = u"ghp_SECRET_canary_4f2a9c"_qs;
        const ProviderAccount account = makeAccount(u"Work"_qs);
        runToEnd(m_vault->saveToken(token, tokenKey(account.id)));
        m_manager->addAccount(account);
        ProviderAccount disabled = account;
        disabled.isEnabled = false;
        m_manager->updateAccount(disabled);
        // Changing only the enabled flag leaves the stored token in place.
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(account.id))), token);
        runToEnd(m_manager->deleteAccount(disabled));

        QVERIFY(!cap->records.isEmpty());
        for (const LogRecord &record : cap->records)
            QVERIFY2(!record.text.contains(u"SECRET_canary"_qs), qPrintable(record.text));
        QFile settings(m_prefs->filePath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray contents = settings.readAll();
        // The file must really hold the accounts, or the absence of the token below would prove
        // nothing.
        QVERIFY(contents.contains("providerAccounts"));
        QVERIFY(!contents.contains("SECRET_canary"));
    }

private:
    // Owns the temporary folder, which is removed with its contents when the next init or the test
    // object replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<Preferences> m_prefs;
    std::shared_ptr<TokenVault> m_vault;
    std::unique_ptr<AccountManager> m_manager;
};

// Runs under QCoreApplication only; no widgets are created.
QTEST_GUILESS_MAIN(AccountManagerTest)
#include "AccountManagerTest.moc"
