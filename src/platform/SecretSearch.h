#pragma once

// Finding the items of a service's accounts in the Secret Service.

#include "platform/SecretServiceCalls.h"

#include <QHash>

namespace quorril::keyring {

/// A list of object references, released with it.
class ObjectList {
public:
    explicit ObjectList(GList *owned)
        : m_list(owned) {}
    ~ObjectList() { g_list_free_full(m_list, g_object_unref); }
    ObjectList(const ObjectList &) = delete;
    ObjectList &operator=(const ObjectList &) = delete;

    GList *get() const { return m_list; }

private:
    GList *m_list = nullptr;
};

/// Every item of the search as an item proxy, locked ones included.
QCoro::Task<std::variant<std::shared_ptr<ObjectList>, Failure>>
searchItems(SecretService *service, const Attributes &attributes, const GioCallGuard &guard);

/// The item path chosen for each account that has one, and which of the paths are locked.
struct AccountMatch {
    QHash<QString, QString> pathOf;
    QStringList locked;
};

/// Finds the item of each account of the service, by paths alone: an item proxy would cost two
/// more calls per item. The first match of an account wins, unlocked items first.
QCoro::Task<std::variant<AccountMatch, Failure>> matchAccounts(SecretService *service,
                                                               QString serviceName,
                                                               QStringList accounts,
                                                               const GioCallGuard &guard);

} // namespace quorril::keyring
