// Reading the secrets of several accounts in one exchange with the store.
#include "platform/SecretSearch.h"
#include "platform/SecretStore.h"
#include "platform/SecretUnlock.h"

#include <QCoreApplication>

namespace quorril {

using namespace keyring;

namespace {

using SecretTable = std::unique_ptr<GHashTable, decltype(&g_hash_table_unref)>;

/// The secrets of unlocked items, keyed by item path.
QCoro::Task<std::variant<SecretTable, Failure>>
loadSecrets(SecretService *service, QStringList paths, const GioCallGuard &guard) {
    PathArray pathArray(paths);
    // pathArray is a local of the coroutine, so it outlives the suspended call that reads it.
    GioCall loading([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_get_secrets_for_dbus_paths(service, pathArray.get(), guard.cancellable(),
                                                  done, data);
    });
    const GAsyncResultPtr loaded = co_await std::move(loading);
    GError *error = nullptr;
    SecretTable secrets(
        secret_service_get_secrets_for_dbus_paths_finish(service, loaded.get(), &error),
        &g_hash_table_unref);
    // A null table means the call failed and error is set; it is turned into a Failure.
    if (!secrets)
        co_return failureFrom(error, guard);
    // Even a successful load passes through throwIfAbandoned before the table is handed back.
    throwIfAbandoned(guard);
    co_return std::move(secrets);
}

SecretLookup secretOf(GHashTable *secrets, const QString &path) {
    const QByteArray pathText = path.toUtf8();
    // The table is keyed by UTF-8 item path; pathText only needs to outlive this lookup.
    auto *value = static_cast<SecretValue *>(g_hash_table_lookup(secrets, pathText.constData()));
    // A readable item that is absent from the returned table gets unspecified status with a
    // message, not itemNotFound.
    if (!value)
        return {SecretStatus::unspecified,
                {},
                QCoreApplication::translate("LibsecretStore",
                                            "The keyring gave no secret for the item")};
    gsize length = 0;
    const gchar *data = secret_value_get(value, &length);
    // Copies exactly length bytes, so a secret containing NUL bytes is kept whole.
    return {SecretStatus::success, QByteArray(data, static_cast<qsizetype>(length)), {}};
}

SecretLookup lookupOf(const Failure &failure) {
    return {failure.status, {}, failure.message};
}

} // namespace

QCoro::Task<QList<SecretLookup>> LibsecretStore::lookup(QString service, QStringList accounts,
                                                        CancellationPtr cancellation) {
    // A stage that fails before any per-account result gives every account the same failure,
    // keeping the result as long as accounts and in the same order.
    const auto everyAccount = [&accounts](const Failure &failure) {
        return QList<SecretLookup>(accounts.size(), lookupOf(failure));
    };
    // An empty request returns at once without opening the store.
    if (accounts.isEmpty())
        co_return QList<SecretLookup>();
    // One guard, carrying the cancellation and the timeout, is shared by every stage below.
    GioCallGuard guard(cancellation, m_timeout);
    auto opening = openService(guard);
    auto opened = co_await std::move(opening);
    if (auto *failure = std::get_if<Failure>(&opened))
        co_return everyAccount(*failure);
    SecretService *secretService = std::get<ServicePtr>(opened).get();

    auto matching = matchAccounts(secretService, service, accounts, guard);
    const auto matched = co_await std::move(matching);
    if (const auto *failure = std::get_if<Failure>(&matched))
        co_return everyAccount(*failure);
    const AccountMatch &match = std::get<AccountMatch>(matched);

    // Two accounts can map to one item, so each wanted locked path is listed once; locked items
    // that no requested account uses are left locked.
    QStringList lockedWanted;
    for (const QString &path : match.pathOf) {
        if (match.locked.contains(path) && !lockedWanted.contains(path))
            lockedWanted.append(path);
    }
    QSet<QString> stillLocked(lockedWanted.cbegin(), lockedWanted.cend());
    std::optional<Failure> unlockFailure;
    if (!lockedWanted.isEmpty()) {
        auto unlocking = unlockShared(m_unlocking, secretService, lockedWanted, guard);
        const UnlockOutcome unlockedNow = co_await std::move(unlocking);
        // If unlocking fails, every wanted path stays locked and the failure is reported for each
        // of them; otherwise only the paths reported as unlocked are removed.
        if (const auto *failure = std::get_if<Failure>(&unlockedNow))
            unlockFailure = *failure;
        else
            stillLocked.subtract(std::get<QSet<QString>>(unlockedNow));
    }

    QStringList readable;
    for (const QString &path : match.pathOf) {
        if (!stillLocked.contains(path))
            readable.append(path);
    }
    // Starts as a null table, which is never read when nothing is readable, because each account
    // then is either not found or still locked.
    std::variant<SecretTable, Failure> loaded = SecretTable(nullptr, &g_hash_table_unref);
    if (!readable.isEmpty()) {
        auto loading = loadSecrets(secretService, readable, guard);
        loaded = co_await std::move(loading);
    }

    QList<SecretLookup> results;
    // Results follow the order of accounts. For [a, b, c] where a has no item, b stays locked
    // without an unlock error, and c is readable, the list is itemNotFound, lockedFailure(), then
    // c's secret.
    for (const QString &account : std::as_const(accounts)) {
        const QString path = match.pathOf.value(account);
        if (path.isEmpty())
            results.append({SecretStatus::itemNotFound, {}, {}});
        else if (stillLocked.contains(path))
            results.append(lookupOf(unlockFailure.value_or(lockedFailure())));
        else if (const auto *failure = std::get_if<Failure>(&loaded))
            results.append(lookupOf(*failure));
        else
            results.append(secretOf(std::get<SecretTable>(loaded).get(), path));
    }
    co_return results;
}

} // namespace quorril
