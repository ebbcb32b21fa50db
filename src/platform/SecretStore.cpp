/*
 * Builds the libsecret-backed store with its time limit and hands out one shared instance.
 */
#include "platform/SecretStore.h"

#include "platform/SecretUnlock.h"

namespace quorril {

LibsecretStore::LibsecretStore(std::chrono::milliseconds timeout)
    : m_timeout(timeout) {}

LibsecretStore::~LibsecretStore() = default;

std::shared_ptr<SecretStore> LibsecretStore::shared() {
    // Created on first use with the default timeout.
    static const auto store = std::make_shared<LibsecretStore>();
    return store;
}

} // namespace quorril
