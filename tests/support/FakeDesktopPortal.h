/*
 * Plays the settings side of the desktop portal on the session bus so that color-scheme reads and
 * change signals can be driven from a test. Every incoming call goes through handleMessage, which
 * records its member name and answers by member, by the namespace and key asked, and by
 * hasReadOne. start() must succeed before any call arrives, and change() emits SettingChanged from
 * the same connection.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace quorril::test {

/// The settings interface of an XDG desktop portal, served on a connection of its own. An older
/// portal (version 1) has no ReadOne and wraps Read's value in a second variant.
class FakeDesktopPortal : public QDBusVirtualObject {
public:
    // A separately named connection, so the portal appears on the bus as a peer of its own.
    explicit FakeDesktopPortal(const QString &connectionName = QStringLiteral("portal"))
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {
    }
    ~FakeDesktopPortal() override {
        m_connection.unregisterService(kService);
        m_connection.unregisterObject(kPath);
    }

    // Registers the object before claiming the name; false if either step fails.
    bool start() {
        return m_connection.registerVirtualObject(kPath, this) &&
               m_connection.registerService(kService);
    }

    /// Sends SettingChanged as the portal does when the user switches.
    void change(const QString &settingNamespace, const QString &key, const QVariant &value) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
        // The value is wrapped once in a variant, as the signal's value argument.
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
        m_connection.send(signal);
    }

    bool hasReadOne = true;
    /// What color-scheme reads; other keys are unknown to this portal.
    QVariant colorScheme = 0u;
    QStringList calls;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        // Recorded before answering, so a test can see that ReadOne was tried before Read.
        calls << message.member();
        const QStringList asked{message.arguments().value(0).toString(),
                                message.arguments().value(1).toString()};
        // Only this one namespace and key pair is known; every other pair gets NotFound.
        const bool known = asked == QStringList{"org.freedesktop.appearance", "color-scheme"};
        // Checked before the known test, so with hasReadOne false even the known key fails with
        // UnknownMethod.
        if (message.member() == QLatin1String("ReadOne") && !hasReadOne) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "No such method"));
        } else if (message.member() == QLatin1String("ReadOne") && known) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(colorScheme))));
        } else if (message.member() == QLatin1String("Read") && known) {
            const QVariant inner = QVariant::fromValue(QDBusVariant(colorScheme));
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(inner))));
        } else if (message.member() == QLatin1String("Read") ||
                   message.member() == QLatin1String("ReadOne")) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                         "Requested setting not found"));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "No such method"));
        }
        // Returning true claims every message, including those answered with an error.
        return true;
    }

private:
    static constexpr const char *kService = "org.freedesktop.portal.Desktop";
    static constexpr const char *kPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *kInterface = "org.freedesktop.portal.Settings";
    QDBusConnection m_connection;
};

} // namespace quorril::test
