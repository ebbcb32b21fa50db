/*
 * Follows the desktop's colour scheme through the XDG desktop portal's Settings interface. The
 * constructor subscribes to SettingChanged and then starts an asynchronous ReadOne. If that call
 * fails as an unknown method, it is tried once more as Read. A signal that arrives while the read
 * is pending sets m_changeSeen, and readFinished then drops the older answer. Both paths end in
 * setColorScheme, which emits colorSchemeChanged only when the stored value actually changes.
 */
#include "platform/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quorril {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
} // namespace

ColorScheme colorSchemeFromPortalValue(const QVariant &value) {
    QVariant inner = value;
    // Peels every variant layer, so a value from ReadOne, from Read or from the signal reaches the
    // same number.
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    // toUInt also converts numeric strings, so a string such as "1" is turned away here rather
    // than read as dark.
    if (!ok || inner.metaType() == QMetaType::fromType<QString>())
        return ColorScheme::noPreference;
    switch (scheme) {
    case 1:
        return ColorScheme::preferDark;
    case 2:
        return ColorScheme::preferLight;
    default:
        return ColorScheme::noPreference;
    }
}

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // With no connection nothing is subscribed or read, and colorScheme stays empty.
    if (!m_bus.isConnected())
        return;
    // Taking the whole message spares the slot a lookup of QDBusVariant by name, which fails
    // while nothing has used that type yet.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    // The subscription comes first, so a change sent while this read is in flight still reaches
    // settingChanged.
    read(QStringLiteral("ReadOne"));
}

DesktopAppearance::~DesktopAppearance() = default;

void DesktopAppearance::read(const QString &method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kNamespace << kKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *w) { readFinished(w, method); });
}

void DesktopAppearance::readFinished(QDBusPendingCallWatcher *call, const QString &method) {
    // Deferred because the watcher is still emitting finished; it runs before the early returns,
    // so every path frees the watcher.
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (m_changeSeen)
        return;
    if (reply.isError()) {
        // Portals before version 2 only have Read, which wraps the value once more.
        if (method == QLatin1String("ReadOne") && reply.error().type() == QDBusError::UnknownMethod)
            read(QStringLiteral("Read"));
        return;
    }
    setColorScheme(colorSchemeFromPortalValue(reply.argumentAt(0)));
}

void DesktopAppearance::settingChanged(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    // A valid signal carries namespace, key and value; signals for any other setting are ignored.
    if (arguments.size() != 3 || arguments.at(0).toString() != kNamespace ||
        arguments.at(1).toString() != kKey)
        return;
    m_changeSeen = true;
    setColorScheme(colorSchemeFromPortalValue(arguments.at(2)));
}

void DesktopAppearance::setColorScheme(ColorScheme scheme) {
    if (m_colorScheme == scheme)
        return;
    m_colorScheme = scheme;
    Q_EMIT colorSchemeChanged();
}

} // namespace quorril
