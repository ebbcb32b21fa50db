/*
 * Runs TokenVault against a live Secret Service on the session bus, then checks the keyring
 * directly with libsecret. rawItems reads each matching item's label and attributes over D-Bus,
 * and SecretServiceCalls counts the Secret Service methods called, by watching dbus-monitor. Every
 * test stores under fresh UUID keys, so items left by other tests never match. initTestCase
 * requires GLib's main context to be running, since keyring results arrive through it. The locking
 * test runs last because it leaves the default collection locked.
 */
#include "accounts/TokenVault.h"
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "models/ProviderAccount.h"
#include "platform/GioCall.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <libsecret/secret.h>

using namespace quorril;
using quorril::test::runToEnd;
using quorril::test::ScopedLogCapture;

namespace {

// The service attribute expected on every item the vault writes. rawItems searches by it together
// with the account key.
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

// SECRET_SEARCH_ALL returns every match without unlocking and without loading secrets, so the
// helper sees items even in a locked collection.
QList<RawItem> rawItems(const QString &key) {
    GError *error = nullptr;
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service)
        qFatal("no secret service: %s", error->message);
    // The hash table stores these pointers without copying them, so the byte arrays must outlive
    // the search.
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
        // Read afresh from the service: a cached item proxy may hold attributes the keyring
        // showed only while replacing the item.
        GDBusProxy *item = G_DBUS_PROXY(l->data);
        // A synchronous Properties.Get on the item's own object path with the default time-out.
        // The lambda returns the unwrapped inner variant, which the caller must unref.
        const auto property = [item](const char *name) {
            GVariant *reply = g_dbus_connection_call_sync(
                g_dbus_proxy_get_connection(item), g_dbus_proxy_get_name(item),
                g_dbus_proxy_get_object_path(item), "org.freedesktop.DBus.Properties", "Get",
                g_variant_new("(ss)", "org.freedesktop.Secret.Item", name), G_VARIANT_TYPE("(v)"),
                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
            if (!reply)
                qFatal("cannot read the item's %s", name);
            GVariant *value = nullptr;
            g_variant_get(reply, "(v)", &value);
            g_variant_unref(reply);
            return value;
        };
        RawItem raw;
        GVariant *label = property("Label");
        raw.label = QString::fromUtf8(g_variant_get_string(label, nullptr));
        g_variant_unref(label);
        GVariant *attributes = property("Attributes");
        GVariantIter iter;
        const gchar *name = nullptr;
        const gchar *value = nullptr;
        // "&s" borrows strings from the variant. They are copied into QString before the variant
        // is released.
        g_variant_iter_init(&iter, attributes);
        while (g_variant_iter_next(&iter, "{&s&s}", &name, &value))
            raw.attributes.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        // gnome-keyring at times tags a replaced item with its own generic type; a schema name
        // of ours would show here under another value.
        if (raw.attributes.value(QStringLiteral("xdg:schema")) ==
            QLatin1String("org.freedesktop.Secret.Generic"))
            raw.attributes.remove(QStringLiteral("xdg:schema"));
        g_variant_unref(attributes);
        result.append(raw);
    }
    // Frees the list and drops the reference each item proxy holds.
    g_list_free_full(items, g_object_unref);
    g_object_unref(service);
    return result;
}

/// Watches the Secret Service method calls on the session bus with dbus-monitor.
class SecretServiceCalls {
public:
    SecretServiceCalls() {
        // Only method calls on the Service interface are printed. The marker wait, and then the
        // clear, drop everything printed before watching began.
        m_monitor.start(QStringLiteral("dbus-monitor"),
                        {QStringLiteral("--session"),
                         QStringLiteral("type='method_call',interface='org.freedesktop.Secret."
                                        "Service'")});
        if (!m_monitor.waitForStarted())
            qFatal("dbus-monitor did not start");
        // Watching starts once the monitor reports a call of ours.
        awaitMarker();
        m_seen.clear();
    }
    ~SecretServiceCalls() {
        // Kill and wait, so the monitor process never outlives this object.
        m_monitor.kill();
        m_monitor.waitForFinished();
    }

    /// The method names called since the last take, in order.
    QStringList takeMembers() {
        // A fresh marker search first ensures every earlier call has been printed. The text is
        // truncated at the marker argument, which lies after its own "member=SearchItems" line.
        // That is why the last name is removed.
        awaitMarker();
        static const QRegularExpression member(QStringLiteral("member=(\\w+)"));
        QStringList members;
        for (auto it = member.globalMatch(m_seen); it.hasNext();)
            members.append(it.next().captured(1));
        members.removeLast(); // the marker's own search
        m_seen.clear();
        return members;
    }

private:
    void awaitMarker() {
        // Up to ten marker searches, each waiting up to one second, before giving up.
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (sawMarker())
                return;
        }
        qFatal("dbus-monitor shows no calls");
    }

    /// Makes a marker search and reads the monitor until it shows up (or a second passed).
    bool sawMarker() {
        // A new UUID for each attempt, so output from an earlier attempt's marker cannot satisfy a
        // later one.
        const QByteArray marker = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        GHashTable *query = g_hash_table_new(g_str_hash, g_str_equal);
        g_hash_table_insert(query, const_cast<char *>("service"),
                            const_cast<char *>(marker.constData()));
        SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr);
        // The search uses a service value no item has and returns nothing. It exists only to
        // appear in the monitor output with the marker as an argument.
        GList *none = secret_service_search_sync(service, nullptr, query, SECRET_SEARCH_NONE,
                                                 nullptr, nullptr);
        g_list_free_full(none, g_object_unref);
        g_object_unref(service);
        g_hash_table_unref(query);
        QElapsedTimer waited;
        waited.start();
        // Reads the monitor output in 100 ms slices until the marker appears or a second has
        // passed.
        while (waited.elapsed() < 1000) {
            m_monitor.waitForReadyRead(100);
            m_seen += QString::fromUtf8(m_monitor.readAllStandardOutput());
            const qsizetype at = m_seen.indexOf(QString::fromLatin1(marker));
            if (at >= 0) {
                m_seen.truncate(at);
                return true;
            }
        }
        return false;
    }

    QProcess m_monitor;
    QString m_seen;
};

} // namespace

class TokenVaultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Results of keyring calls arrive through GLib's main context, which Qt must run.
        QVERIFY(qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
        // The test also asserts gioResultsArriveHere before any test runs.
        QVERIFY(gioResultsArriveHere());
    }

    void savingTwiceReplacesTheSecretOfTheOneItem() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();

        runToEnd(vault.saveToken(QStringLiteral("ghp_first"), key));
        QCOMPARE(runToEnd(vault.getToken(key)), QStringLiteral("ghp_first"));
        runToEnd(vault.saveToken(QStringLiteral("ghp_second"), key));
        QCOMPARE(runToEnd(vault.getToken(key)), QStringLiteral("ghp_second"));

        const QList<RawItem> items = rawItems(key);
        // Two saves under one key must leave exactly one item, with exactly the service and
        // account attributes.
        QCOMPARE(items.size(), 1);
        const QMap<QString, QString> expected{{QStringLiteral("service"), kService},
                                              {QStringLiteral("account"), key}};
        QCOMPARE(items[0].attributes, expected);
        // The label must not contain the token's text.
        QVERIFY(!items[0].label.contains(QStringLiteral("ghp_")));

        // One success line per save, and a debug line announcing the save.
        QCOMPARE(cap->texts(u"keychain"_qs, LogLevel::Info),
                 QStringList({QStringLiteral("Token saved successfully for account: ") + key,
                              QStringLiteral("Token saved successfully for account: ") + key}));
        QVERIFY(cap->texts(u"keychain"_qs, LogLevel::Debug)
                    .contains(QStringLiteral("Saving token for account: ") + key));
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    void tokensComeBackExactlyAsStored_data() {
        QTest::addColumn<QString>("token");
        // An empty token reads back as a present, empty value, not as nullopt.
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
        // A missing item reads as nullopt, logs at debug level, and writes no error line.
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
        // Deleting a key that no longer exists succeeds and logs the same success line, which is
        // why the line is counted twice.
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
        // Deleting the first key leaves the second key's item and token untouched.
        QCOMPARE(runToEnd(vault.getToken(second)), QStringLiteral("token-two"));
    }

    void aTokenThatIsNotValidTextIsRefusedAndNothingWritten() {
        ScopedLogCapture cap;
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        // A lone high surrogate has no UTF-8 form.
        const QString loneSurrogate = QStringLiteral("abc") + QChar(0xD800);
        try {
            runToEnd(vault.saveToken(loneSurrogate, key));
            QFAIL("saveToken accepted a token without a UTF-8 form");
        } catch (const KeychainError &e) {
            // The save throws invalidData, no item is written, and exactly one error line is
            // logged.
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
        // QUORRIL_TOKEN_PROBE names the probe executable. Its "get" output must be exactly the
        // token's UTF-8 bytes, with spaces kept and nothing appended.
        reader.start(QStringLiteral(QUORRIL_TOKEN_PROBE), {QStringLiteral("get"), key});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(reader.readAllStandardOutput(), token.toUtf8());

        const QString other = freshKey();
        QProcess writer;
        writer.start(QStringLiteral(QUORRIL_TOKEN_PROBE), {QStringLiteral("save"), other});
        writer.write(QByteArrayLiteral("glpat-\xc3\xa9 written elsewhere\n"));
        // Closing the channel gives the probe end-of-input, so its readAll returns. The whole
        // input is stored, including the trailing newline.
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
        // Builds the error of the row's kind with the row's status.
        const KeychainError error = KeychainError::Kind(kind) == KeychainError::Kind::unableToSave
                                        ? KeychainError::unableToSave(status)
                                        : KeychainError::unableToDelete(status);
        QCOMPARE(error.description(), description);
        // what() carries the same text as description(), in UTF-8.
        QCOMPARE(QString::fromUtf8(error.what()), description);
    }

    void severalTokensAreReadInOneSearch() {
        const TokenVault vault(LibsecretStore::shared());
        const QStringList stored{freshKey(), freshKey(), freshKey()};
        // Stores one token per key, then a fourth item under a key that is not requested.
        for (int i = 0; i < stored.size(); ++i)
            runToEnd(vault.saveToken(QStringLiteral("token-%1").arg(i), stored[i]));
        // Another account's item: the search by service finds it, the answer leaves it out.
        runToEnd(vault.saveToken(QStringLiteral("not-asked-for"), freshKey()));
        const QString missing = freshKey();

        ScopedLogCapture cap;
        // The monitor starts after the saves, so only the lookup's calls are counted.
        SecretServiceCalls calls;
        const TokenLookups found = runToEnd(vault.getTokens(stored + QStringList{missing}));
        const QStringList members = calls.takeMembers();
        // All five keys are served by one SearchItems and one GetSecrets call.
        QCOMPARE(members.count(QStringLiteral("SearchItems")), 1);
        QCOMPARE(members.count(QStringLiteral("GetSecrets")), 1);

        // There is one entry per requested key and none for the unrequested item.
        QCOMPARE(found.size(), 4);
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(
                found.value(stored[i]),
                (TokenLookup{TokenLookup::Outcome::found, QStringLiteral("token-%1").arg(i), {}}));
        // A missing key gets a default TokenLookup, which is distinct from the unavailable
        // outcome.
        QCOMPARE(found.value(missing), TokenLookup{});
        QCOMPARE(cap->texts(u"keychain"_qs, LogLevel::Debug)
                     .filter(QStringLiteral("Token retrieved successfully"))
                     .size(),
                 3);
        QVERIFY(cap->texts(u"keychain"_qs, LogLevel::Debug)
                    .contains(QStringLiteral("Keychain: No token found for account: ") + missing));
        QVERIFY(cap->texts(u"error"_qs, LogLevel::Error).isEmpty());
    }

    void aCallPastItsTimeLimitFailsAsTimedOut() {
        ScopedLogCapture cap;
        // A zero limit makes every store call end as timedOut. rawItems at the end shows nothing
        // was written.
        const auto expired = std::make_shared<LibsecretStore>(std::chrono::milliseconds(0));
        const QString key = freshKey();
        const auto service = u"org.quorril.Quorril"_qs;
        QCOMPARE(runToEnd(expired->store(service, key, u"label"_qs, "t", nullptr)),
                 SecretStatus::timedOut);
        // Even a timed-out lookup returns one entry per requested key.
        const QList<SecretLookup> found = runToEnd(expired->lookup(service, {key}, nullptr));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].status, SecretStatus::timedOut);
        QCOMPARE(runToEnd(expired->clear(service, key, nullptr)), SecretStatus::timedOut);

        const TokenVault vault(expired);
        // Through the vault, the time-out becomes an unavailable lookup with keyring error text
        // and one error line.
        QCOMPARE(runToEnd(vault.getTokens({key})).value(key),
                 (TokenLookup{TokenLookup::Outcome::unavailable,
                              {},
                              u"Keyring error: The keyring did not answer in time"_qs}));
        QCOMPARE(
            cap->texts(u"error"_qs, LogLevel::Error),
            QStringList(u"Keychain: Failed to retrieve token for account %1, status: %2"_qs.arg(
                key, QString::number(SecretStatus::timedOut))));
        QVERIFY(rawItems(key).isEmpty());
    }

    // Last: it leaves the keyring locked. Headless, gnome-keyring cannot show its unlock prompt
    // and reports it dismissed at once.
    void aLockedKeyringReadsAsLockedNotAsMissing() {
        const TokenVault vault(LibsecretStore::shared());
        const QString key = freshKey();
        runToEnd(vault.saveToken(QStringLiteral("before-lock"), key));
        const QString missing = freshKey();
        // The lock comes after the save, so the key has an item inside the locked collection.
        lockDefaultCollection();

        ScopedLogCapture cap;
        const TokenLookups found = runToEnd(vault.getTokens({key, missing}));
        // The stored key reads as unavailable with kKeyringLockedError. The key that has no item
        // still reads as absent.
        QCOMPARE(found.value(key), (TokenLookup{TokenLookup::Outcome::unavailable,
                                                {},
                                                QString::fromLatin1(kKeyringLockedError)}));
        QCOMPARE(found.value(missing), TokenLookup{});
        try {
            runToEnd(vault.saveToken(QStringLiteral("after-lock"), key));
            QFAIL("saving into a locked keyring succeeded");
        } catch (const KeychainError &e) {
            // Save and delete both fail with the locked status, and each logs its own error line.
            QCOMPARE(e, KeychainError::unableToSave(SecretStatus::locked));
        }
        try {
            runToEnd(vault.deleteToken(key));
            QFAIL("deleting from a locked keyring reported success");
        } catch (const KeychainError &e) {
            QCOMPARE(e, KeychainError::unableToDelete(SecretStatus::locked));
        }

        const QString locked = QString::number(SecretStatus::locked);
        QCOMPARE(
            cap->texts(u"error"_qs, LogLevel::Error),
            QStringList(
                {u"Keychain: Failed to retrieve token for account %1, status: %2"_qs.arg(key,
                                                                                         locked),
                 u"Keychain: Failed to save token for account %1, status: %2"_qs.arg(key, locked),
                 u"Keychain: Failed to delete token for account %1, status: %2"_qs.arg(key,
                                                                                       locked)}));
        // The item is still there: neither the failed save nor the failed delete touched it.
        QCOMPARE(rawItems(key).size(), 1);
    }

private:
    static void lockDefaultCollection() {
        GError *error = nullptr;
        SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        QVERIFY(service);
        // Resolves the default alias to its collection, without loading its items.
        SecretCollection *collection = secret_collection_for_alias_sync(
            service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
        QVERIFY(collection);
        // The list borrows the collection without taking a reference. The list is freed alone, and
        // the collection is unreffed separately.
        GList *objects = g_list_append(nullptr, collection);
        GList *locked = nullptr;
        secret_service_lock_sync(service, objects, nullptr, &locked, &error);
        QVERIFY2(!error, error ? error->message : "");
        // Exactly one object must be reported locked, namely the default collection.
        QCOMPARE(g_list_length(locked), 1u);
        g_list_free_full(locked, g_object_unref);
        g_list_free(objects);
        g_object_unref(collection);
        g_object_unref(service);
    }
};

QTEST_GUILESS_MAIN(TokenVaultTest)
#include "TokenVaultTest.moc"
