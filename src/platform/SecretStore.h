#pragma once

#include "platform/Cancellation.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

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
/// The event loop does not run GLib's main context, so no answer could ever arrive.
inline constexpr int noGlibLoop = 1005;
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
    /// The store's own account of a failure, for people to read.
    QString message;
};

/// Items addressed by (service, account), one item per pair. Calls run on the main thread
/// without blocking it; each throws CancelledError once its cancellation (or quitting the
/// application) cancels it.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Creates the item or replaces the secret of the existing one.
    virtual QCoro::Task<int> store(QString service, QString account, QString label,
                                   QByteArray secret, CancellationPtr cancellation) = 0;
    /// The secrets of several accounts in one exchange with the store, in the order asked.
    virtual QCoro::Task<QList<SecretLookup>> lookup(QString service, QStringList accounts,
                                                    CancellationPtr cancellation) = 0;
    /// Removes the item; itemNotFound when there was none.
    virtual QCoro::Task<int> clear(QString service, QString account,
                                   CancellationPtr cancellation) = 0;
};

/// The Secret Service on the session bus (GNOME Keyring, KWallet, KeePassXC) through libsecret.
/// Talks to the service only, never to libsecret's file backend. One unlock prompt at a time: a
/// call that needs an unlock while a prompt is open waits for that prompt, and a call that gives
/// up leaves the prompt open for the user and for the calls still waiting.
class InFlightUnlock;

class LibsecretStore : public SecretStore {
public:
    /// The longest a call may wait for the store: the D-Bus default timeout. An unlock prompt
    /// stops the clock (the user may take as long as needed); it starts afresh afterwards.
    static constexpr std::chrono::milliseconds kDefaultTimeout{25000};

    explicit LibsecretStore(std::chrono::milliseconds timeout = kDefaultTimeout);
    ~LibsecretStore() override;

    QCoro::Task<int> store(QString service, QString account, QString label, QByteArray secret,
                           CancellationPtr cancellation) override;
    QCoro::Task<QList<SecretLookup>> lookup(QString service, QStringList accounts,
                                            CancellationPtr cancellation) override;
    QCoro::Task<int> clear(QString service, QString account, CancellationPtr cancellation) override;

    /// The process-wide store the application uses.
    static std::shared_ptr<SecretStore> shared();

private:
    std::chrono::milliseconds m_timeout;
    // An open unlock prompt is shared by every call that needs it, never replaced by another.
    std::shared_ptr<InFlightUnlock> m_unlocking;
};

} // namespace quorril
