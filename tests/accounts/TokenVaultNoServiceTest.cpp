// Runs with no D-Bus session at all: every vault call must fail at once, never hang and never
// fall back to storing the token anywhere else.
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "accounts/AccountManager.h"
#include "state/Preferences.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using quorril::test::runToEnd;
using quorril::test::ScopedLogCapture;

// The class-level expectations are in the file header; each row below checks them for a different
// missing bus.
class TokenVaultNoServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The variable must start unset so the first row really runs with no session bus. The guard in
    // the test unsets it again after each row.
    void initTestCase() { QVERIFY(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")); }

    void everyCallFailsAtOnce_data() {
        QTest::addColumn<QByteArray>("busAddress");
        QTest::newRow("no session bus at all") << QByteArray();
        // A socket path under the temporary directory that no process listens on, so connecting
        // fails instead of waiting.
        QTest::newRow("a session bus address nobody listens on")
            << QByteArray("unix:path=") + QDir::tempPath().toUtf8() + "/quorril-no-bus";
    }
    void everyCallFailsAtOnce() {
        QFETCH(QByteArray, busAddress);
        // Only rows with an address set the variable. The empty row leaves it unset.
        if (!busAddress.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
        // The guard unsets the variable on every exit from the row, including failed checks, so
        // the next row starts without a bus.
        const auto restore = qScopeGuard([] { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); });
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = tokenKey(QUuid::createUuid());
        const QString token = QStringLiteral("ghp_never_written");
        // One timer spans all three calls. Staying under 5 s shows none of them waited for a
        // time-out.
        QElapsedTimer timer;
        timer.start();

        int saveStatus = 0;
        try {
            // runToEnd rethrows the task's KeychainError, which the catch below inspects.
            runToEnd(vault.saveToken(token, key));
            QFAIL("saving without a secret service succeeded");
        } catch (const KeychainError &e) {
            QCOMPARE(e.kind(), KeychainError::Kind::unableToSave);
            saveStatus = e.status();
        }
        // Unreachable is not absent: the account gets a keyring error, not "No token found".
        const TokenLookup read = runToEnd(vault.getTokens({key})).value(key);
        QCOMPARE(read.outcome, TokenLookup::Outcome::unavailable);
        // The read's error text must begin with kKeyringErrorPrefix.
        QVERIFY(read.error.startsWith(QLatin1String(kKeyringErrorPrefix)));
        int deleteStatus = 0;
        try {
            runToEnd(vault.deleteToken(key));
            QFAIL("deleting without a secret service succeeded");
        } catch (const KeychainError &e) {
            QCOMPARE(e.kind(), KeychainError::Kind::unableToDelete);
            deleteStatus = e.status();
        }
        QVERIFY(timer.elapsed() < 5000);

        // Both statuses must be real failures. In particular itemNotFound is excluded, since
        // deleting a missing item counts as deleted.
        for (int status : {saveStatus, deleteStatus}) {
            QVERIFY(status != SecretStatus::success);
            QVERIFY(status != SecretStatus::itemNotFound);
        }
        // The expected retrieve line reuses the save's status, so both calls must fail with the
        // same status.
        const QString statusText = QString::number(saveStatus);
        QCOMPARE(cap->texts(u"error"_qs, LogLevel::Error),
                 QStringList({QStringLiteral("Keychain: Failed to save token for account %1, "
                                             "status: %2")
                                  .arg(key, statusText),
                              QStringLiteral("Keychain: Failed to retrieve token for account %1, "
                                             "status: %2")
                                  .arg(key, statusText),
                              QStringLiteral("Keychain: Failed to delete token for account %1, "
                                             "status: %2")
                                  .arg(key, QString::number(deleteStatus))}));
        // No info line from the keychain category, which means no success message was logged.
        QVERIFY(cap->texts(u"keychain"_qs, LogLevel::Info).isEmpty());
        // No fallback: nothing under the temporary home holds the token.
        QVERIFY(!filesUnder(QDir::homePath()).contains(token.toUtf8()));
        QVERIFY(!filesUnder(qEnvironmentVariable("XDG_DATA_HOME")).contains(token.toUtf8()));
    }

    // Adds an account, then tries to delete it while its token cannot be deleted from the keyring.
    void aFailedTokenDeleteKeepsTheAccount() {
        QTemporaryDir dir;
        auto prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
        const AccountManager manager(prefs, std::make_shared<TokenVault>(LibsecretStore::shared()));
        const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea, u"Home"_qs,
                                      u"https://git.example.org"_qs, true};
        manager.addAccount(account);
        // The stored bytes under accountsKey before the attempt, compared afterwards for an exact
        // match.
        const auto before = prefs->bytes(QLatin1String(AccountManager::accountsKey));

        ScopedLogCapture cap;
        // The KeychainError must reach the caller, and the checks below show the account list is
        // untouched.
        QVERIFY_THROWS_EXCEPTION(KeychainError, runToEnd(manager.deleteAccount(account)));
        QCOMPARE(prefs->bytes(QLatin1String(AccountManager::accountsKey)), before);
        QCOMPARE(manager.loadAccounts(), QList<ProviderAccount>{account});
        // No info line in the auth category records a deletion.
        QVERIFY(cap->texts(u"auth"_qs, LogLevel::Info).isEmpty());
    }

private:
    /// The concatenated contents of every file below a folder.
    static QByteArray filesUnder(const QString &path) {
        QByteArray all;
        const QDir dir(path);
        // Hidden entries are included, and folders are walked recursively. Files that cannot be
        // opened are skipped. The result is only searched with contains, so file order does not
        // matter.
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir()) {
                all += filesUnder(info.filePath());
                continue;
            }
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};

QTEST_GUILESS_MAIN(TokenVaultNoServiceTest)
#include "TokenVaultNoServiceTest.moc"
