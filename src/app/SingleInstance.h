#pragma once

#include <QDBusConnection>
#include <QString>
#include <QTextStream>

#include <optional>

namespace quorril {

class DBusFace;

/// How the start of the tray application went on the session bus.
enum class InstanceClaim {
    /// This process owns the name and exports the face.
    claimed,
    /// Another Quorril owns the name and has been asked to show its window.
    alreadyRunning,
    /// Another program owns the name and does not answer as Quorril.
    foreignOwner,
    /// No session bus, or it refused the name: run without the face.
    unavailable,
};

struct InstanceClaimResult {
    InstanceClaim outcome = InstanceClaim::unavailable;
    /// Why, for the log or the error message; empty when claimed or already running.
    QString reason;
};

/// Exports `face`, then claims the application's bus name for this process; when the name is
/// taken, withdraws the face and asks the name's owner to show its window, waiting at most
/// `timeoutMs` for the answer.
InstanceClaimResult claimSingleInstance(QDBusConnection bus, DBusFace &face, int timeoutMs = 2000);

/// Tells the user or the log how the claim went; yields the exit status when this process must
/// not run the tray.
std::optional<int> settleInstanceClaim(const InstanceClaimResult &claim, QTextStream &err);

} // namespace quorril
