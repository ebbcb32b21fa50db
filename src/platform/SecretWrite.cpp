// Storing and clearing one account's item.
#include "platform/SecretSearch.h"
#include "platform/SecretStore.h"
#include "platform/SecretUnlock.h"

namespace quorril {

using namespace keyring;

namespace {

/// The default collection, unlocked; null when the store has none yet.
QCoro::Task<std::variant<std::shared_ptr<SecretCollection>, Failure>>
openDefaultCollection(std::shared_ptr<InFlightUnlock> &unlocking, SecretService *service,
                      GioCallGuard &guard) {
    // SECRET_COLLECTION_NONE fetches the collection proxy without loading its items.
    GioCall finding([&](GAsyncReadyCallback done, gpointer data) {
        secret_collection_for_alias(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                    guard.cancellable(), done, data);
    });
    const GAsyncResultPtr found = co_await std::move(finding);
    GError *error = nullptr;
    // A null collection without an error means no default alias exists yet, and it is passed on as
    // null.
    std::shared_ptr<SecretCollection> collection(
        secret_collection_for_alias_finish(found.get(), &error), GObjectUnref());
    if (error)
        co_return failureFrom(error, guard);
    // A locked default collection goes through the shared unlock prompt, addressed by its object
    // path.
    if (collection && secret_collection_get_locked(collection.get())) {
        auto unlockingIt = unlockAll(unlocking, service, {objectPath(collection.get())}, guard);
        if (const std::optional<Failure> failure = co_await std::move(unlockingIt))
            co_return *failure;
    }
    co_return collection;
}

} // namespace

QCoro::Task<int> LibsecretStore::store(QString service, QString account, QString label,
                                       QByteArray secret, CancellationPtr cancellation) {
    // One guard per call ties the caller's cancellation and the time limit to every step below.
    GioCallGuard guard(cancellation, m_timeout);
    auto opening = openService(guard);
    auto opened = co_await std::move(opening);
    // Only the status code leaves this method; the failure's message is dropped.
    if (auto *failure = std::get_if<Failure>(&opened))
        co_return failure->status;
    // The proxy stays owned by `opened`, which lives until the coroutine returns.
    SecretService *secretService = std::get<ServicePtr>(opened).get();

    auto finding = openDefaultCollection(m_unlocking, secretService, guard);
    const auto found = co_await std::move(finding);
    if (const auto *failure = std::get_if<Failure>(&found))
        co_return failure->status;
    // Without a default keyring the store creates one and asks the user for its password.
    if (!std::get<std::shared_ptr<SecretCollection>>(found))
        guard.pauseTimeLimit();

    // An empty account stores the item with the service attribute alone.
    const Attributes attributes(service, account);
    const QByteArray labelText = label.toUtf8();
    SecretValue *value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    // The caller's bytes in this copy are wiped as soon as the libsecret value exists.
    secret.fill('\0');
    // Captures by reference: the attributes, label text and value all live until the call has been
    // awaited.
    GioCall storing([&](GAsyncReadyCallback done, gpointer data) {
        // No schema here: libsecret would add its name as a third attribute.
        secret_service_store(secretService, nullptr, attributes.table(), SECRET_COLLECTION_DEFAULT,
                             labelText.constData(), value, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr stored = co_await std::move(storing);
    // Released whether or not the store succeeded.
    secret_value_unref(value);
    GError *error = nullptr;
    if (!secret_service_store_finish(secretService, stored.get(), &error))
        co_return failureFrom(error, guard).status;
    // A call its caller abandoned still throws, even when the store itself succeeded.
    throwIfAbandoned(guard);
    co_return SecretStatus::success;
}

QCoro::Task<int> LibsecretStore::clear(QString service, QString account,
                                       CancellationPtr cancellation) {
    GioCallGuard guard(cancellation, m_timeout);
    auto opening = openService(guard);
    auto opened = co_await std::move(opening);
    if (auto *failure = std::get_if<Failure>(&opened))
        co_return failure->status;
    SecretService *secretService = std::get<ServicePtr>(opened).get();

    // secret_service_clear() skips locked items and would report a locked token as gone;
    // every match is looked at here, and one that stays locked fails the call.
    const Attributes attributes(service, account);
    // The search returns locked items too, so a locked token is never taken for a missing one.
    auto searching = searchItems(secretService, attributes, guard);
    const auto searched = co_await std::move(searching);
    if (const auto *failure = std::get_if<Failure>(&searched))
        co_return failure->status;
    const std::shared_ptr<ObjectList> items = std::get<std::shared_ptr<ObjectList>>(searched);
    // An empty list from the search means no match.
    if (!items->get())
        co_return SecretStatus::itemNotFound;

    QStringList locked;
    for (GList *l = items->get(); l; l = l->next) {
        if (secret_item_get_locked(static_cast<SecretItem *>(l->data)))
            locked.append(objectPath(l->data));
    }
    // With no locked matches this returns without a prompt.
    auto unlocking = unlockAll(m_unlocking, secretService, locked, guard);
    if (const std::optional<Failure> failure = co_await std::move(unlocking))
        co_return failure->status;
    // Items are deleted one at a time; the first failure stops the loop, and items already deleted
    // stay deleted.
    for (GList *l = items->get(); l; l = l->next) {
        auto *item = static_cast<SecretItem *>(l->data);
        GioCall deleting([&](GAsyncReadyCallback done, gpointer data) {
            secret_item_delete(item, guard.cancellable(), done, data);
        });
        const GAsyncResultPtr deleted = co_await std::move(deleting);
        GError *error = nullptr;
        if (!secret_item_delete_finish(item, deleted.get(), &error))
            co_return failureFrom(error, guard).status;
        throwIfAbandoned(guard);
    }
    co_return SecretStatus::success;
}

} // namespace quorril
