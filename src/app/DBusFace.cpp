/*
 * Shows the running application's state on the session bus. follow connects the change signals of
 * AppState to update. update rebuilds FaceValues from the state and passes them to publish.
 * publish stores the values for the adaptor's property getters and sends one PropertiesChanged
 * signal naming only the changed properties. The adaptor's Refresh, ShowWindow and ShowSettings
 * only emit this object's signals.
 */
#include "app/DBusFace.h"

#include "app/ListReport.h"

#include "state/AppState.h"
#include "views/menubar/TrayController.h"

#include <QDBusMessage>
#include <QJsonDocument>

namespace quorril {

DBusFaceAdaptor::DBusFaceAdaptor(DBusFace *face)
    : QDBusAbstractAdaptor(face)
    , m_face(face) {}

DBusFace::DBusFace(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // The adaptor takes this object as its parent and is exported with it through ExportAdaptors
    // in registerObject.
    new DBusFaceAdaptor(this);
}

bool DBusFace::registerObject() {
    m_registered = m_bus.registerObject(QString::fromLatin1(kDBusObjectPath), this,
                                        QDBusConnection::ExportAdaptors);
    return m_registered;
}

void DBusFace::unregisterObject() {
    if (m_registered)
        m_bus.unregisterObject(QString::fromLatin1(kDBusObjectPath));
    m_registered = false;
}

void DBusFace::publish(const FaceValues &values) {
    // Values are stored even while unregistered, so the properties are current as soon as the
    // object is exported.
    const QStringList changed = changedFaceProperties(m_values, values);
    m_values = values;
    if (changed.isEmpty() || !m_registered)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kDBusObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The arguments follow the PropertiesChanged form: the interface, the changed values, and an
    // empty list of invalidated names.
    signal << QString::fromLatin1(kDBusInterface) << facePropertyValues(values, changed)
           << QStringList();
    m_bus.send(signal);
}

void DBusFace::follow(AppState &state, std::function<bool()> isConnected) {
    m_state = &state;
    m_isConnected = std::move(isConnected);
    connect(&state, &AppState::refreshStateChanged, this, &DBusFace::update);
    connect(&state, &AppState::isDemoModeChanged, this, &DBusFace::update);
    connect(&state, &AppState::accountsChanged, this, &DBusFace::update);
    update();
}

void DBusFace::update() {
    // No state exists before follow is called. QPointer also clears it if the AppState is
    // destroyed.
    if (!m_state)
        return;
    FaceValues values =
        faceValues(menuContentInputs(*m_state, m_isConnected ? m_isConnected() : true),
                   trayLabelInputs(*m_state));
    QList<AccountReport> accounts;
    // In demo mode no accounts are reported. Otherwise only enabled accounts are reported.
    if (!m_state->isDemoMode()) {
        for (const ProviderAccount &account : m_state->accounts()) {
            if (account.isEnabled)
                accounts.append(accountReport(account, m_state->accountStatus(account.id)));
        }
    }
    values.accounts =
        QString::fromUtf8(QJsonDocument(accountsJson(accounts)).toJson(QJsonDocument::Compact));
    publish(values);
}

} // namespace quorril
