/*
 * Claims the session-bus name that allows one tray per session and decides what a launch does with
 * the result. claimSingleInstance registers the face's object first, then requests the name
 * without queueing or replacement. When the name is taken, it calls ShowWindow on the holder; a
 * reply means a running Quorril, anything else means a foreign owner. settleInstanceClaim turns
 * each outcome into an exit status or a go-ahead.
 */
#include "app/SingleInstance.h"

#include "app/DBusFace.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace quorril {

InstanceClaimResult claimSingleInstance(QDBusConnection bus, DBusFace &face, int timeoutMs) {
    if (!bus.isConnected())
        return {InstanceClaim::unavailable, bus.lastError().message()};
    // The object is there before the name: whoever sees the name owned can call it at once.
    if (!face.registerObject())
        return {InstanceClaim::unavailable, bus.lastError().message()};
    const QString name = QString::fromLatin1(kDBusServiceName);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // Only ServiceRegistered counts as claimed. Any other valid reply means the name is held
    // elsewhere, so the object is withdrawn below.
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return {InstanceClaim::claimed, {}};
    face.unregisterObject();
    // An invalid reply means the bus itself failed, so the tray runs without the name instead of
    // asking another owner.
    if (!reply.isValid())
        return {InstanceClaim::unavailable, reply.error().message()};

    const QDBusMessage call = QDBusMessage::createMethodCall(
        name, QString::fromLatin1(kDBusObjectPath), QString::fromLatin1(kDBusInterface),
        QStringLiteral("ShowWindow"));
    // The call blocks for at most timeoutMs. A reply shows that a running instance answered and
    // was asked to show its window.
    const QDBusMessage answer = bus.call(call, QDBus::Block, timeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return {InstanceClaim::alreadyRunning, {}};
    // An error reply or a timeout both count as a foreign owner, and the error text is kept for
    // the message.
    return {InstanceClaim::foreignOwner, answer.errorMessage()};
}

// std::nullopt means carry on launching. 0 means quiet success because another instance took over,
// and 1 means failure.
std::optional<int> settleInstanceClaim(const InstanceClaimResult &claim, QTextStream &err) {
    switch (claim.outcome) {
    case InstanceClaim::claimed:
        return std::nullopt;
    case InstanceClaim::alreadyRunning:
        err << QCoreApplication::translate("SingleInstance", "Quorril is already running") << '\n';
        err.flush();
        return 0;
    case InstanceClaim::foreignOwner:
        //: %1 is a D-Bus name, %2 the error the other program gave
        err << "quorril: "
            << QCoreApplication::translate("SingleInstance",
                                           "the session bus name %1 belongs to another program "
                                           "that does not answer as Quorril (%2)")
                   .arg(QLatin1String(kDBusServiceName), claim.reason)
            << '\n';
        err.flush();
        return 1;
    case InstanceClaim::unavailable:
        Log::category(u"app").log("Bus name %s not claimed, running without it: %s",
                                  kDBusServiceName, claim.reason);
        return std::nullopt;
    }
    // Reached only for a value outside the enum, which is treated like a claim that lets the
    // launch go on.
    return std::nullopt;
}

} // namespace quorril
