#include "accounts/TokenVault.h"
#include "RunToEnd.h"
#include "CaptureLogSink.h"
#include "models/ProviderAccount.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <libsecret/secret.h>

using namespace quorril;
using quorril::test::runToEnd;
using quorril::test::ScopedLogCapture;

namespace {

const QString kService = QStringLiteral("org.quorril.Quorril");

QString freshKey() {
    return tokenKey(QUuid::createUuid());
}

/// Every item of the service under the key, as (label, attributes) read straight from the
/// Secret Service.
struct RawItem {
    QString label;
    QMap<QString, QString> attributes;
};

QList<RawItem> rawItems(const QString &key) {
    GError *error = nullptr;
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service)
        qFatal("no secret service: %s", error->message);
    const QByteArray serviceText = kService.toUtf8();
    const QByteArray keyText = key.toUtf8();
    GHashTable *query = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(query, const_cast<char *>("service"),
                        const_cast<char *>(serviceText.data()));
    g_hash_table_insert(query, const_cast<char *>("account"), const_cast<char *>(keyText.data()));
    GList *items =
        secret_service_search_sync(service, nullptr, query, SECRET_SEARCH_ALL, nullptr, &error);
    g_hash_table_unref(query);
    QList<RawItem> result;
    for (GList *l = items; l; l = l->next) {
        auto *item = static_cast<SecretItem *>(l->data);
        RawItem raw;
        gchar *label = secret_item_get_label(item);
        raw.label = QString::fromUtf8(label);
        g_free(label);
        GHashTable *attributes = secret_item_get_attributes(item);
        GHashTableIter iter;
        gpointer name;
        gpointer value;
        g_hash_table_iter_init(&iter, attributes);
        while (g_hash_table_iter_next(&iter, &name, &value))
            raw.attributes.insert(QString::fromUtf8(static_cast<const char *>(name)),
                                  QString::fromUtf8(static_cast<const char *>(value)));
        g_hash_table_unref(attributes);
        result.append(raw);
    }
    g_list_free_full(items, g_object_unref);
    g_object_unref(service);
    return result;
}

} // namespace

class TokenVaultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savingTwiceReplacesTheSecretOfTheOneItem() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();

        runToEnd(vault.saveToken(QStringLiteral("ghp_first"), key));
        QCOMPARE(runToEnd(vault.getToken(key)), QStringLiteral("ghp_first"));
        runToEnd(vault.saveToken(QStringLiteral("ghp_second"), key));
        QCOMPARE(runToEnd(vault.getToken(key)), QStringLiteral("ghp_second"));

        const QList<RawItem> items = rawItems(key);
        QCOMPARE(items.size(), 1);
        const QMap<QString, QString> expected{{QStringLiteral("service"), kService},
                                              {QStringLiteral("account"), key}};
        QCOMPARE(items[0].attributes, expected);
        QVERIFY(!items[0].label.contains(QStringLiteral("ghp_")));

        QCOMPARE(cap->texts(u"keychain"_qs, LogLevel::Info),
                 QStringList({QStringLiteral("Token saved successfully for account: ") + key,
                              QStringLiteral("Token saved successfully for account: ") + key}));
        QVERIFY(cap->texts(u"keychain"_qs, LogLevel::Debug)
                    .contains(QStringLiteral("Saving token for account: ") + key));
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    void tokensComeBackExactlyAsStored_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("an empty token reads back as empty text") << QString();
        QTest::newRow("surrounding spaces are kept") << QStringLiteral("  glpat-abc \t");
        QTest::newRow("non-ASCII text survives") << QStringLiteral("tök€n-日本");
        QTest::newRow("a leading byte order mark is kept") << QStringLiteral("\uFEFFtoken");
    }
    void tokensComeBackExactlyAsStored() {
        QFETCH(QString, token);
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        runToEnd(vault.saveToken(token, key));
        const std::optional<QString> read = runToEnd(vault.getToken(key));
        QVERIFY(read.has_value());
        QCOMPARE(*read, token);
        QCOMPARE(read->toUtf8(), token.toUtf8());
    }

    void readingAMissingTokenIsAbsenceNotAnError() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        QCOMPARE(runToEnd(vault.getToken(key)), std::nullopt);
        QVERIFY(cap->texts(u"keychain"_qs, LogLevel::Debug)
                    .contains(QStringLiteral("Keychain: No token found for account: ") + key));
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    void deletingRemovesTheTokenAndAMissingOneCountsAsDeleted() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        runToEnd(vault.saveToken(QStringLiteral("secret"), key));
        runToEnd(vault.deleteToken(key));
        QCOMPARE(runToEnd(vault.getToken(key)), std::nullopt);
        QVERIFY(rawItems(key).isEmpty());
        runToEnd(vault.deleteToken(key));

        const QString line = QStringLiteral("Token deleted successfully for account: ") + key;
        QCOMPARE(cap->texts(u"keychain"_qs, LogLevel::Info).count(line), 2);
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    void twoKeysNeverShareAnItem() {
        const TokenVault vault(LibsecretStore::shared());
        const QString first = freshKey();
        const QString second = freshKey();
        runToEnd(vault.saveToken(QStringLiteral("token-one"), first));
        runToEnd(vault.saveToken(QStringLiteral("token-two"), second));
        QCOMPARE(runToEnd(vault.getToken(first)), QStringLiteral("token-one"));
        QCOMPARE(runToEnd(vault.getToken(second)), QStringLiteral("token-two"));
        QCOMPARE(rawItems(first).size(), 1);
        QCOMPARE(rawItems(second).size(), 1);

        runToEnd(vault.deleteToken(first));
        QCOMPARE(runToEnd(vault.getToken(first)), std::nullopt);
        QCOMPARE(runToEnd(vault.getToken(second)), QStringLiteral("token-two"));
    }

    void aTokenThatIsNotValidTextIsRefusedAndNothingWritten() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        const QString loneSurrogate = QStringLiteral("abc") + QChar(0xD800);
        try {
            runToEnd(vault.saveToken(loneSurrogate, key));
            QFAIL("saveToken accepted a token without a UTF-8 form");
        } catch (const KeychainError &e) {
            QCOMPARE(e, KeychainError::invalidData());
            QCOMPARE(e.description(), QStringLiteral("Invalid token data"));
        }
        QVERIFY(rawItems(key).isEmpty());
        QCOMPARE(cap->texts(u"error"_qs, LogLevel::Error),
                 QStringList(QStringLiteral("Keychain: Invalid token data for account: ") + key));
    }

    void aTokenSavedHereIsReadByAnotherProcessAndViceVersa() {
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        const QString token = QStringLiteral(" ghp_Zx9 ünïcödé ");
        runToEnd(vault.saveToken(token, key));

        QProcess reader;
        reader.start(QStringLiteral(QUORRIL_TOKEN_PROBE), {QStringLiteral("get"), key});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(reader.readAllStandardOutput(), token.toUtf8());

        const QString other = freshKey();
        QProcess writer;
        writer.start(QStringLiteral(QUORRIL_TOKEN_PROBE), {QStringLiteral("save"), other});
        writer.write(QByteArrayLiteral("glpat-\xc3\xa9 written elsewhere\n"));
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(runToEnd(vault.getToken(other)), QStringLiteral("glpat-é written elsewhere\n"));
    }

    void errorsDescribeThemselvesWithTheirStatus_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("description");
        QTest::newRow("save failure with the not-found status")
            << int(KeychainError::Kind::unableToSave) << -25300
            << QStringLiteral("Unable to save token to keyring (status: -25300)");
        QTest::newRow("delete failure with a positive status")
            << int(KeychainError::Kind::unableToDelete) << 2002
            << QStringLiteral("Unable to delete token from keyring (status: 2002)");
    }
    void errorsDescribeThemselvesWithTheirStatus() {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, description);
        const KeychainError error = KeychainError::Kind(kind) == KeychainError::Kind::unableToSave
                                        ? KeychainError::unableToSave(status)
                                        : KeychainError::unableToDelete(status);
        QCOMPARE(error.description(), description);
        QCOMPARE(QString::fromUtf8(error.what()), description);
    }

    void aCallPastItsDeadlineFailsAsTimedOut() {
        ScopedLogCapture cap;
        const auto expired = std::make_shared<LibsecretStore>(std::chrono::milliseconds(0));
        const QString key = freshKey();
        const auto service = u"org.quorril.Quorril"_qs;
        QCOMPARE(expired->store(service, key, u"label"_qs, "t"), SecretStatus::timedOut);
        QCOMPARE(expired->lookup(service, key).status, SecretStatus::timedOut);
        QCOMPARE(expired->clear(service, key), SecretStatus::timedOut);

        const TokenVault vault(expired);
        QCOMPARE(runToEnd(vault.getToken(key)), std::nullopt);
        QCOMPARE(
            cap->texts(u"error"_qs, LogLevel::Error),
            QStringList(u"Keychain: Failed to retrieve token for account %1, status: %2"_qs.arg(
                key, QString::number(SecretStatus::timedOut))));
        QVERIFY(rawItems(key).isEmpty());
    }

    // Last: it leaves the keyring locked (no prompt can unlock it without a display).
    void aLockedKeyringFailsQuicklyAndKeepsTheToken() {
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        runToEnd(vault.saveToken(QStringLiteral("before-lock"), key));
        lockDefaultCollection();

        ScopedLogCapture cap;
        const TokenVault limited(std::make_shared<LibsecretStore>(std::chrono::seconds(10)));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(runToEnd(limited.getToken(key)), std::nullopt);
        int saveStatus = 0;
        try {
            runToEnd(limited.saveToken(QStringLiteral("after-lock"), key));
            QFAIL("saving into a locked keyring succeeded");
        } catch (const KeychainError &e) {
            QCOMPARE(e.kind(), KeychainError::Kind::unableToSave);
            saveStatus = e.status();
        }
        int deleteStatus = 0;
        try {
            runToEnd(limited.deleteToken(key));
            QFAIL("deleting from a locked keyring reported success");
        } catch (const KeychainError &e) {
            QCOMPARE(e.kind(), KeychainError::Kind::unableToDelete);
            deleteStatus = e.status();
        }
        QVERIFY(timer.elapsed() < 10000);

        for (int status : {saveStatus, deleteStatus}) {
            QVERIFY(status != SecretStatus::success);
            QVERIFY(status != SecretStatus::itemNotFound);
        }
        const QStringList errors = cap->texts(u"error"_qs, LogLevel::Error);
        QCOMPARE(errors.size(), 3);
        QVERIFY(errors[0].startsWith(
            QStringLiteral("Keychain: Failed to retrieve token for account %1, status: ")
                .arg(key)));
        QCOMPARE(errors[1],
                 QStringLiteral("Keychain: Failed to save token for account %1, status: %2")
                     .arg(key)
                     .arg(saveStatus));
        QCOMPARE(errors[2],
                 QStringLiteral("Keychain: Failed to delete token for account %1, status: %2")
                     .arg(key)
                     .arg(deleteStatus));
        QCOMPARE(rawItems(key).size(), 1);
    }

private:
    static void lockDefaultCollection() {
        GError *error = nullptr;
        SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        QVERIFY(service);
        SecretCollection *collection = secret_collection_for_alias_sync(
            service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
        QVERIFY(collection);
        GList *objects = g_list_append(nullptr, collection);
        GList *locked = nullptr;
        secret_service_lock_sync(service, objects, nullptr, &locked, &error);
        QVERIFY2(!error, error ? error->message : "");
        QCOMPARE(g_list_length(locked), 1u);
        g_list_free_full(locked, g_object_unref);
        g_list_free(objects);
        g_object_unref(collection);
        g_object_unref(service);
    }
};

QTEST_GUILESS_MAIN(TokenVaultTest)
#include "TokenVaultTest.moc"
