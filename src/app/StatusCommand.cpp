/*
 * Reads the running tray's properties over the session bus and prints them as plain text, JSON or
 * waybar JSON. A one-shot run makes a blocking Properties.GetAll call and maps "no owner" errors
 * to kExitNotRunning. Follow mode hands the bus to StatusFollower, which fetches once and fetches
 * again whenever the name gains an owner. It prints a not-running snapshot when the owner leaves
 * and merges PropertiesChanged signals into its last snapshot. The coroutine waits on the
 * follower's busLost signal, which is wired to the bus's local Disconnected signal, so follow mode
 * only ever returns failure.
 */
#include "app/StatusCommand.h"

#include "app/DBusNames.h"
#include "app/StatusLine.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace quorril {

namespace {

const QString kService = QString::fromLatin1(kDBusServiceName);
const QString kPath = QString::fromLatin1(kDBusObjectPath);
const QString kInterface = QString::fromLatin1(kDBusInterface);
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Bounds both the blocking one-shot call and each asynchronous fetch in follow mode.
constexpr int kCallTimeoutMs = 2000;

enum class StatusFormat { plain, json, waybar };

// Plain is also the fallback for any value outside the three listed.
QString formatted(const StatusSnapshot &snapshot, StatusFormat format) {
    switch (format) {
    case StatusFormat::json:
        return QString::fromUtf8(jsonStatus(snapshot));
    case StatusFormat::waybar:
        return QString::fromUtf8(waybarStatus(snapshot));
    case StatusFormat::plain:
        break;
    }
    return plainStatus(snapshot);
}

// GetAll with the face's interface name as its only argument returns every property of that
// interface as one map.
QDBusMessage getAllCall() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
    call << kInterface;
    return call;
}

// Either form means no process owns the name, which counts as not running rather than as a bus
// error.
bool meansNotRunning(const QDBusError &error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

/// Prints a line at once and after every change, following the application across restarts.
class StatusFollower : public QObject {
    Q_OBJECT
public:
    // m_bus is declared before m_watcher, so it is already initialised when the watcher is built
    // from it; reordering the fields would break this.
    StatusFollower(QDBusConnection bus, StatusFormat format, QTextStream &out)
        : m_bus(std::move(bus))
        , m_format(format)
        , m_out(out)
        , m_watcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange) {
        connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString &, const QString &, const QString &newOwner) {
                    // An empty new owner means the name was released. The default snapshot has
                    // running false and prints the not-running line.
                    if (newOwner.isEmpty())
                        show(StatusSnapshot{});
                    else
                        fetch();
                });
        // The slot is given as an old-style signature string, so it must match the slot's
        // parameter types exactly or the connection fails.
        m_bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        // libdbus reports the end of the connection as this local signal.
        m_bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                      QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                      this, SIGNAL(busLost()));
        // The first fetch prints the opening line even if nothing changes afterwards.
        fetch();
    }

Q_SIGNALS:
    /// The session bus went away: nothing will change any more.
    void busLost();

private Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &) {
        // Changes to other interfaces on the object are ignored. The changed values are merged
        // into the last snapshot, so properties the signal omits keep their earlier values.
        if (interface == kInterface)
            show(withFaceProperties(m_snapshot, changed));
    }

private:
    void fetch() {
        // The watcher is a child of the follower and deletes itself once it finishes, so no reply
        // outlives it.
        auto *pending =
            new QDBusPendingCallWatcher(m_bus.asyncCall(getAllCall(), kCallTimeoutMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *call) {
                    call->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *call;
                    // Any failed reply, a timeout included, is shown as not running.
                    show(reply.isValid() ? withFaceProperties(StatusSnapshot{}, reply.value())
                                         : StatusSnapshot{});
                });
    }

    // The snapshot is stored even when the printed line does not change, so later merges start
    // from the newest values.
    void show(const StatusSnapshot &snapshot) {
        m_snapshot = snapshot;
        const QString line = formatted(snapshot, m_format);
        // Output is printed only when it changes. In plain format, which does not show Refreshing,
        // a refresh toggling on and off prints nothing.
        if (line == m_lastLine)
            return;
        m_lastLine = line;
        m_out << line;
        m_out.flush();
    }

    QDBusConnection m_bus;
    StatusFormat m_format;
    QTextStream &m_out;
    QDBusServiceWatcher m_watcher;
    StatusSnapshot m_snapshot;
    QString m_lastLine;
};

// Prints the synopsis line to err before usageError adds the specific message.
int usage(const CommandLineContext &ctx, const QString &message) {
    //: Only "Usage:" is words; the rest is typed as it is
    *ctx.err << QCoreApplication::translate("StatusCommand",
                                            "Usage: quorril status [--json | --waybar] [--follow]")
             << '\n';
    return usageError(ctx, message);
}

} // namespace

// Options may come in any order and repeat; anything left after removing them is a usage error.
QCoro::Task<int> runStatusCommand(QStringList args, CommandLineContext ctx) {
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    const bool waybar = args.removeAll(QStringLiteral("--waybar")) > 0;
    const bool follow = args.removeAll(QStringLiteral("--follow")) > 0;
    if (!args.isEmpty())
        co_return usage(
            ctx, QCoreApplication::translate("StatusCommand", "status: unexpected argument '%1'")
                     .arg(args.first()));
    if (json && waybar)
        co_return usage(
            ctx, QCoreApplication::translate("StatusCommand",
                                             "status: --json and --waybar exclude each other"));
    const StatusFormat format =
        json ? StatusFormat::json : (waybar ? StatusFormat::waybar : StatusFormat::plain);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (follow) {
        if (!bus.isConnected()) {
            *ctx.err << "quorril: "
                     << QCoreApplication::translate("StatusCommand", "no session bus: %1")
                            .arg(bus.lastError().message())
                     << '\n';
            ctx.err->flush();
            co_return kExitFailure;
        }
        // The follower lives in the coroutine frame for the whole wait and is destroyed when the
        // coroutine returns.
        StatusFollower follower(bus, format, *ctx.out);
        // Runs until the process is interrupted or the session ends with the bus.
        co_await qCoro(&follower, &StatusFollower::busLost);
        *ctx.err << "quorril: "
                 << QCoreApplication::translate("StatusCommand",
                                                "lost the connection to the session bus")
                 << '\n';
        ctx.err->flush();
        co_return kExitFailure;
    }

    const QDBusMessage reply =
        bus.isConnected() ? bus.call(getAllCall(), QDBus::Block, kCallTimeoutMs) : QDBusMessage();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QDBusError error(reply);
        // A one-shot run with no session bus counts as not running, whereas follow mode treats it
        // as a failure.
        if (!bus.isConnected() || meansNotRunning(error)) {
            *ctx.err << QCoreApplication::translate("StatusCommand", "Quorril is not running")
                     << '\n';
            ctx.err->flush();
            co_return kExitNotRunning;
        }
        *ctx.err << "quorril: " << error.message() << '\n';
        ctx.err->flush();
        co_return kExitFailure;
    }
    // The reply's first argument is read as the property map.
    const QVariantMap properties = QDBusPendingReply<QVariantMap>(reply).value();
    *ctx.out << formatted(withFaceProperties(StatusSnapshot{}, properties), format);
    ctx.out->flush();
    co_return kExitSuccess;
}

} // namespace quorril

#include "StatusCommand.moc"
