// The vault against a gnome-keyring that loaded its keyring from disk and keeps it locked, as after
// a login that did not unlock it. Locked items there show hashed attributes only.
#include "FakeKeyringPrompter.h"
#include "RunToEnd.h"
#include "TaskOutcome.h"
#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"
#include "platform/Errors.h"
#include "platform/GioCall.h"

#include <QProcess>
#include <QTest>

#include <gio/gio.h>

using namespace quorril;
using quorril::test::FakeKeyringPrompter;
using quorril::test::runToEnd;
using quorril::test::TaskOutcome;

namespace {

// The login keyring's password, as run-isolated.sh creates it.
const QByteArray kKeyringPassword = QByteArrayLiteral("quorril-test");

// A new random key each time, so items left in the keyring by earlier tests or runs never match.
QString freshKey() {
    return tokenKey(QUuid::createUuid());
}

/// The process id of the Secret Service's owner on the session bus, or 0.
qint64 secretServiceOwner() {
    // Asks the bus daemon itself which process owns the Secret Service name.
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GVariant *reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetConnectionUnixProcessID", g_variant_new("(s)", "org.freedesktop.secrets"),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    g_object_unref(bus);
    // No reply while the name has no owner, reported as 0 so that QTRY_COMPARE keeps retrying.
    if (!reply)
        return 0;
    guint32 pid = 0;
    g_variant_get(reply, "(u)", &pid);
    g_variant_unref(reply);
    return pid;
}

/// The attribute names of every item of the service, locked ones included, as the Secret
/// Service shows them.
QList<QStringList> attributeNamesOfItems() {
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    // Any failed call ends the test run with qFatal, since no check below can work without the
    // reply.
    const auto call = [bus](const char *path, const char *interface, const char *method,
                            GVariant *arguments, const char *replyType) {
        GError *error = nullptr;
        GVariant *reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.secrets", path, interface, method, arguments,
            G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        if (!reply)
            qFatal("%s failed: %s", method, error->message);
        return reply;
    };
    GVariantBuilder query;
    g_variant_builder_init(&query, G_VARIANT_TYPE("a{ss}"));
    // Searches by the service attribute alone; the paths of locked items come back in the second
    // array.
    g_variant_builder_add(&query, "{ss}", "service", "org.quorril.Quorril");
    GVariant *found = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
                           "SearchItems", g_variant_new("(a{ss})", &query), "(aoao)");
    GVariantIter *unlocked = nullptr;
    GVariantIter *locked = nullptr;
    g_variant_get(found, "(aoao)", &unlocked, &locked);
    QList<QStringList> names;
    for (GVariantIter *paths : {unlocked, locked}) {
        const gchar *path = nullptr;
        // "&o" borrows the path string from the variant instead of copying it.
        while (g_variant_iter_next(paths, "&o", &path)) {
            GVariant *reply =
                call(path, "org.freedesktop.DBus.Properties", "Get",
                     g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"), "(v)");
            GVariant *attributes = nullptr;
            g_variant_get(reply, "(v)", &attributes);
            QStringList itemNames;
            GVariantIter iter;
            const gchar *name = nullptr;
            g_variant_iter_init(&iter, attributes);
            // Passing nullptr for the value makes GVariant skip it, so only the names are read.
            while (g_variant_iter_next(&iter, "{&s&s}", &name, nullptr))
                itemNames.append(QString::fromUtf8(name));
            names.append(itemNames);
            g_variant_unref(attributes);
            g_variant_unref(reply);
        }
        // g_variant_get handed out new iterators, which must be freed here.
        g_variant_iter_free(paths);
    }
    g_variant_unref(found);
    g_object_unref(bus);
    return names;
}

// A lookup that found the token, with no message.
TokenLookup found(const QString &token) {
    return {TokenLookup::Outcome::found, token, {}};
}

/// Saves and says so: a test can keep the outcome of a task that returns a value.
QCoro::Task<bool> save(TokenVault vault, QString token, QString key) {
    auto saving = vault.saveToken(std::move(token), std::move(key));
    co_await std::move(saving);
    co_return true;
}

// What every stored key reports while the keyring stays locked: unavailable, with the locked
// message, not missing.
const TokenLookup kLocked{
    TokenLookup::Outcome::unavailable, {}, QString::fromLatin1(kKeyringLockedError)};

} // namespace

class LockedKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(gioResultsArriveHere()); }

    void init() {
        // Reset to answering with the password, since a previous test may have left the prompter
        // dismissing or holding.
        m_prompter.setReply(FakeKeyringPrompter::Reply::password, kKeyringPassword);
        const TokenVault vault(LibsecretStore::shared());
        m_keys = {freshKey(), freshKey()};
        runToEnd(vault.saveToken(QStringLiteral("ghp_first"), m_keys[0]));
        runToEnd(vault.saveToken(QStringLiteral("glpat-second"), m_keys[1]));
        // The tokens are saved before the restart, so the new daemon loads them from disk in a
        // locked keyring.
        restartDaemonLocked();
        // What makes the search by service blind: no locked item shows its account.
        const QList<QStringList> names = attributeNamesOfItems();
        // At least the two just saved; items from earlier tests stay on disk, so there can be
        // more.
        QVERIFY(names.size() >= 2);
        for (const QStringList &itemNames : names) {
            QVERIFY2(!itemNames.contains(QStringLiteral("account")),
                     qPrintable(itemNames.join(u',')));
            QVERIFY(itemNames.contains(QStringLiteral("gkr:compat:hashed:account")));
        }
    }

    void cleanupTestCase() {
        // Stops the daemon that the last restart started.
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void aDismissedPromptLeavesEveryStoredTokenLockedNeverMissing_data() {
        QTest::addColumn<bool>("withMissing");
        QTest::newRow("two stored tokens") << false;
        QTest::newRow("two stored tokens and a key with none") << true;
    }
    // A dismissed prompt makes every stored key report locked, never missing, while a key with no
    // item reports the default lookup. A later lookup opens a second prompt and finds the tokens.
    void aDismissedPromptLeavesEveryStoredTokenLockedNeverMissing() {
        QFETCH(bool, withMissing);
        const TokenVault vault(LibsecretStore::shared());
        const QString missing = freshKey();
        QStringList keys = m_keys;
        if (withMissing)
            keys.append(missing);

        const int shownBefore = m_prompter.shown();
        m_prompter.setReply(FakeKeyringPrompter::Reply::dismiss);
        const TokenLookups locked = runToEnd(vault.getTokens(keys));
        // One prompt for the whole batch of keys, not one per key.
        QCOMPARE(m_prompter.shown(), shownBefore + 1);
        QCOMPARE(locked.value(m_keys[0]), kLocked);
        QCOMPARE(locked.value(m_keys[1]), kLocked);
        if (withMissing)
            QCOMPARE(locked.value(missing), TokenLookup{});

        m_prompter.setReply(FakeKeyringPrompter::Reply::password, kKeyringPassword);
        const TokenLookups unlocked = runToEnd(vault.getTokens(keys));
        QCOMPARE(m_prompter.shown(), shownBefore + 2);
        QCOMPARE(unlocked.value(m_keys[0]), found(QStringLiteral("ghp_first")));
        QCOMPARE(unlocked.value(m_keys[1]), found(QStringLiteral("glpat-second")));
        if (withMissing)
            QCOMPARE(unlocked.value(missing), TokenLookup{});
    }

    // The prompter holds its answer. The first lookup opens the prompt and is then cancelled,
    // while a batch lookup, a single lookup and a save all wait on that same prompt. One answer
    // then serves all of them.
    void lookupsStartedWhileThePromptWaitsShareIt() {
        const TokenVault vault(LibsecretStore::shared());
        m_prompter.setReply(FakeKeyringPrompter::Reply::hold);
        const int shownBefore = m_prompter.shown();
        const int closedBefore = m_prompter.closedWhileWaiting();

        const CancellationPtr superseded = Cancellation::create();
        TaskOutcome<TokenLookups> first(vault.getTokens(m_keys, superseded));
        // QTRY_VERIFY runs the event loop until the prompt is open and waiting.
        QTRY_VERIFY(m_prompter.waiting());

        // The refresh that opened the prompt gives way to the next one, as a timer tick does.
        superseded->cancel();
        TaskOutcome<TokenLookups> second(vault.getTokens(m_keys, Cancellation::create()));
        TaskOutcome<std::optional<QString>> single(vault.getToken(m_keys[1]));
        // A save waits for the open prompt too, rather than opening one of its own.
        const QString third = freshKey();
        TaskOutcome<bool> saving(save(vault, QStringLiteral("ghp_third"), third));
        QVERIFY(first.waitDone());
        // The cancelled lookup ends with CancelledError while the prompt stays open.
        QVERIFY(first.error<CancelledError>().has_value());
        QVERIFY(!second.done());
        QVERIFY(!single.done());
        QVERIFY(!saving.done());
        QVERIFY(m_prompter.waiting());
        // Cancelling the lookup that opened the prompt must not have closed it.
        QCOMPARE(m_prompter.closedWhileWaiting(), closedBefore);

        m_prompter.answer(kKeyringPassword);
        QVERIFY(second.waitDone());
        QVERIFY(single.waitDone());
        QVERIFY(saving.waitDone());
        // Only one prompt was shown for all four tasks.
        QCOMPARE(m_prompter.shown(), shownBefore + 1);
        QVERIFY(!second.failed());
        QCOMPARE(second.value()->value(m_keys[0]), found(QStringLiteral("ghp_first")));
        QCOMPARE(second.value()->value(m_keys[1]), found(QStringLiteral("glpat-second")));
        QCOMPARE(single.value(), std::optional<QString>(QStringLiteral("glpat-second")));
        QCOMPARE(saving.value(), std::optional<bool>(true));
        // The save that waited on the prompt really stored its token.
        QCOMPARE(runToEnd(vault.getToken(third)),
                 std::optional<QString>(QStringLiteral("ghp_third")));
    }

private:
    /// Replaces the keyring daemon by a new one that loads the keyring from disk and leaves it
    /// locked.
    void restartDaemonLocked() {
        // A daemon from an earlier restart is stopped first and waited for.
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            QVERIFY(m_daemon.waitForFinished());
        }
        // The daemon's error output goes to the test's own output.
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--replace"), QStringLiteral("--foreground"),
                        QStringLiteral("--components=secrets")});
        QVERIFY(m_daemon.waitForStarted());
        // Waits until the bus name belongs to the new daemon, so later calls reach it and not the
        // one it replaced.
        QTRY_COMPARE(secretServiceOwner(), m_daemon.processId());
    }

    // Answers the keyring's unlock prompts as each test sets it, and counts the prompts shown.
    FakeKeyringPrompter m_prompter;
    QProcess m_daemon;
    // The keys of the two tokens saved in init, fresh for each test.
    QStringList m_keys;
};

QTEST_GUILESS_MAIN(LockedKeyringTest)
#include "LockedKeyringTest.moc"
