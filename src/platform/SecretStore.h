#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace quorril {

/// Outcome codes of the secret store. Every failure other than "not found" has its own non-zero
/// code; codes derived from a library error are offset by its domain so they never meet 0 or
/// itemNotFound.
namespace SecretStatus {
inline constexpr int success = 0;
inline constexpr int itemNotFound = -25300;
/// No session bus address: the store is not reached at all.
inline constexpr int noSessionBus = 1001;
/// The item or its collection stayed locked (unlock refused or dismissed).
inline constexpr int locked = 1002;
/// The store gave no answer within the time limit.
inline constexpr int timedOut = 1003;
/// The store reported failure without saying why.
inline constexpr int unspecified = 1004;
/// Offsets added to library error codes, per error domain.
inline constexpr int secretErrorBase = 2000;
inline constexpr int dbusErrorBase = 3000;
inline constexpr int ioErrorBase = 4000;
inline constexpr int otherErrorBase = 5000;
} // namespace SecretStatus

struct SecretLookup {
    int status = SecretStatus::success;
    /// The secret's bytes when status is success.
    QByteArray secret;
};

/// Items addressed by (service, account), one item per pair. Calls block until the store
/// answers, and may be made from any thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Creates the item or replaces the secret of the existing one.
    virtual int store(const QString &service, const QString &account, const QString &label,
                      const QByteArray &secret) = 0;
    virtual SecretLookup lookup(const QString &service, const QString &account) = 0;
    /// Removes the item; itemNotFound when there was none.
    virtual int clear(const QString &service, const QString &account) = 0;
};

/// The Secret Service on the session bus (GNOME Keyring, KWallet, KeePassXC) through libsecret.
/// Talks to the service only, never to libsecret's file backend.
class LibsecretStore : public SecretStore {
public:
    /// The longest a call may wait, unlock prompts included: the D-Bus default timeout.
    static constexpr std::chrono::milliseconds kDefaultTimeout{25000};

    explicit LibsecretStore(std::chrono::milliseconds timeout = kDefaultTimeout);

    int store(const QString &service, const QString &account, const QString &label,
              const QByteArray &secret) override;
    SecretLookup lookup(const QString &service, const QString &account) override;
    int clear(const QString &service, const QString &account) override;

    /// The process-wide store the application uses.
    static std::shared_ptr<SecretStore> shared();

private:
    std::chrono::milliseconds m_timeout;
};

} // namespace quorril
