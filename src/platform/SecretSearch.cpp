/*
 * Finds keyring items for a service's accounts through libsecret and D-Bus. matchAccounts searches
 * once by service, adding the account only when a single one is asked. For several accounts, it
 * reads each found item's account attribute through readAccounts to map accounts to item paths.
 * When a locked item shows no account and some accounts remain unmatched, searchEach searches
 * again for each of those accounts, all in flight together through GioCallGroup. Every stage
 * returns a Failure when a call fails and passes the guard's abandonment check before returning a
 * result.
 */
#include "platform/SecretSearch.h"

#include <algorithm>

namespace quorril::keyring {

namespace {

/// The account attribute of each item path that shows one.
QCoro::Task<std::variant<QHash<QString, QString>, Failure>>
readAccounts(SecretService *service, QStringList paths, const GioCallGuard &guard) {
    // Item attributes are read by Properties.Get on each item path, using the connection and bus
    // name of the service's proxy.
    auto *proxy = G_DBUS_PROXY(service);
    GDBusConnection *connection = g_dbus_proxy_get_connection(proxy);
    GioCallGroup reading;
    for (const QString &path : std::as_const(paths)) {
        const QByteArray pathText = path.toUtf8();
        reading.start([&](GAsyncReadyCallback done, gpointer data) {
            g_dbus_connection_call(
                connection, g_dbus_proxy_get_name(proxy), pathText.constData(),
                "org.freedesktop.DBus.Properties", "Get",
                g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"),
                G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1, guard.cancellable(), done, data);
        });
    }
    // The loop pairs results[i] with paths[i], relying on results coming back in the order the
    // calls were started.
    const std::vector<GAsyncResultPtr> results = co_await reading;
    QHash<QString, QString> accountOfPath;
    GError *firstError = nullptr;
    for (std::size_t i = 0; i < results.size(); ++i) {
        GError *error = nullptr;
        GVariant *reply = g_dbus_connection_call_finish(connection, results[i].get(), &error);
        // Only the first error is kept and later ones are freed. The remaining replies are still
        // read and released.
        if (!reply) {
            if (firstError)
                g_error_free(error);
            else
                firstError = error;
            continue;
        }
        GVariant *attributes = nullptr;
        g_variant_get(reply, "(v)", &attributes);
        const gchar *account = nullptr;
        // "&s" borrows the string from attributes, so it is copied into a QString before
        // attributes is released; items without an account attribute stay out of the map.
        if (g_variant_lookup(attributes, "account", "&s", &account))
            accountOfPath.insert(paths[qsizetype(i)], QString::fromUtf8(account));
        g_variant_unref(attributes);
        g_variant_unref(reply);
    }
    // A single failed read fails the whole stage, even when the other reads succeeded.
    if (firstError)
        co_return failureFrom(firstError, guard);
    throwIfAbandoned(guard);
    co_return accountOfPath;
}

/// The item paths of one search: unlocked ones first.
struct FoundPaths {
    QStringList unlocked;
    QStringList locked;
};

FoundPaths takeFound(gchar **unlocked, gchar **locked) {
    return {takePaths(unlocked), takePaths(locked)};
}

QCoro::Task<std::variant<FoundPaths, Failure>>
searchPaths(SecretService *service, const Attributes &attributes, const GioCallGuard &guard) {
    GioCall searching([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_search_for_dbus_paths(service, &kSchema, attributes.table(),
                                             guard.cancellable(), done, data);
    });
    const GAsyncResultPtr searched = co_await std::move(searching);
    GError *error = nullptr;
    gchar **unlocked = nullptr;
    gchar **locked = nullptr;
    const bool found = secret_service_search_for_dbus_paths_finish(service, searched.get(),
                                                                   &unlocked, &locked, &error);
    // Both arrays are taken over before found is checked, so they are handled on success and on
    // failure alike.
    FoundPaths paths = takeFound(unlocked, locked);
    if (!found)
        co_return failureFrom(error, guard);
    throwIfAbandoned(guard);
    co_return paths;
}

/// Searches by service and account for each account, all in flight together.
QCoro::Task<std::variant<QHash<QString, FoundPaths>, Failure>>
searchEach(SecretService *service, QString serviceName, QStringList accounts,
           const GioCallGuard &guard) {
    // Each Attributes lives on the heap, so its table keeps its address when the vector grows and
    // stays valid until every search has finished.
    std::vector<std::unique_ptr<Attributes>> queries;
    GioCallGroup searching;
    for (const QString &account : std::as_const(accounts)) {
        queries.push_back(std::make_unique<Attributes>(serviceName, account));
        GHashTable *table = queries.back()->table();
        searching.start([&](GAsyncReadyCallback done, gpointer data) {
            secret_service_search_for_dbus_paths(service, &kSchema, table, guard.cancellable(),
                                                 done, data);
        });
    }
    const std::vector<GAsyncResultPtr> results = co_await searching;
    QHash<QString, FoundPaths> items;
    std::optional<Failure> failure;
    for (std::size_t i = 0; i < results.size(); ++i) {
        GError *error = nullptr;
        gchar **unlocked = nullptr;
        gchar **locked = nullptr;
        const bool found = secret_service_search_for_dbus_paths_finish(service, results[i].get(),
                                                                       &unlocked, &locked, &error);
        FoundPaths item = takeFound(unlocked, locked);
        if (!found) {
            // Only the first failure is reported; later errors are cleared.
            if (failure)
                g_clear_error(&error);
            else
                failure = failureFrom(error, guard);
            continue;
        }
        // Accounts that found no item at all are left out, so the caller adds only accounts that
        // have one.
        if (!item.unlocked.isEmpty() || !item.locked.isEmpty())
            items.insert(accounts[qsizetype(i)], std::move(item));
    }
    if (failure)
        co_return *failure;
    throwIfAbandoned(guard);
    co_return items;
}

} // namespace

QCoro::Task<std::variant<std::shared_ptr<ObjectList>, Failure>>
searchItems(SecretService *service, const Attributes &attributes, const GioCallGuard &guard) {
    GioCall searching([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_search(service, &kSchema, attributes.table(), SECRET_SEARCH_ALL,
                              guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(searching);
    GError *error = nullptr;
    auto items =
        std::make_shared<ObjectList>(secret_service_search_finish(service, result.get(), &error));
    if (error)
        co_return failureFrom(error, guard);
    throwIfAbandoned(guard);
    co_return items;
}

QCoro::Task<std::variant<AccountMatch, Failure>> matchAccounts(SecretService *service,
                                                               QString serviceName,
                                                               QStringList accounts,
                                                               const GioCallGuard &guard) {
    // One search answers for every account: by the service alone when several are asked.
    const bool single = accounts.size() == 1;
    // With several accounts, the account attribute is left empty so the single search matches by
    // service.
    const Attributes attributes(serviceName, single ? accounts.first() : QString());
    auto searching = searchPaths(service, attributes, guard);
    const auto searched = co_await std::move(searching);
    if (const auto *failure = std::get_if<Failure>(&searched))
        co_return *failure;
    const FoundPaths &found = std::get<FoundPaths>(searched);

    AccountMatch match;
    // Holds every locked item found, including ones that no requested account matches.
    match.locked = found.locked;
    // Unlocked paths come first, so an unlocked item is preferred wherever the first path is
    // taken.
    const QStringList paths = found.unlocked + found.locked;
    if (paths.isEmpty())
        co_return match;
    if (single) {
        // The search already filtered by this account, so its first path is the match without
        // reading any attributes.
        match.pathOf.insert(accounts.first(), paths.first());
        co_return match;
    }

    auto reading = readAccounts(service, paths, guard);
    const auto read = co_await std::move(reading);
    if (const auto *failure = std::get_if<Failure>(&read))
        co_return *failure;
    const QHash<QString, QString> &accountOfPath = std::get<QHash<QString, QString>>(read);
    // The first path seen for an account wins, so an unlocked duplicate beats a locked one; paths
    // of accounts not asked for are ignored.
    for (const QString &path : paths) {
        const QString account = accountOfPath.value(path);
        if (accounts.contains(account) && !match.pathOf.contains(account))
            match.pathOf.insert(account, path);
    }

    // A locked item may hide its attributes: gnome-keyring shows only their hashes until it
    // has unlocked a keyring it loaded from disk. A search by account still finds it, so the
    // accounts left over are asked for one by one, all at once.
    const bool hidden =
        std::any_of(found.locked.cbegin(), found.locked.cend(),
                    [&](const QString &path) { return !accountOfPath.contains(path); });
    QStringList unmatched;
    for (const QString &account : std::as_const(accounts)) {
        if (!match.pathOf.contains(account))
            unmatched.append(account);
    }
    // A second round is needed only when some locked item hid its account and some requested
    // account is still unmatched.
    if (!hidden || unmatched.isEmpty())
        co_return match;
    auto searchingEach = searchEach(service, serviceName, unmatched, guard);
    const auto searchedEach = co_await std::move(searchingEach);
    if (const auto *failure = std::get_if<Failure>(&searchedEach))
        co_return *failure;
    const auto &itemsOf = std::get<QHash<QString, FoundPaths>>(searchedEach);
    for (auto it = itemsOf.cbegin(); it != itemsOf.cend(); ++it) {
        // Each account found by the per-account search gets its first path, unlocked preferred;
        // its locked paths are added so the caller unlocks them.
        match.pathOf.insert(it.key(), (it->unlocked + it->locked).first());
        match.locked += it->locked;
    }
    co_return match;
}

} // namespace quorril::keyring
