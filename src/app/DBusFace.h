#pragma once

#include "app/DBusNames.h"
#include "app/FaceValues.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <functional>

namespace quorril {

class AppState;

/// The running application as seen on the session bus: read-only state for scripts and status
/// bars, and requests to refresh or show a window. Nothing here changes settings or accounts.
class DBusFace : public QObject {
    Q_OBJECT
public:
    explicit DBusFace(QDBusConnection bus, QObject *parent = nullptr);

    /// Exports the object; false when the bus refuses it.
    bool registerObject();
    /// Withdraws the object, when this process does not get the name after all.
    void unregisterObject();
    const FaceValues &values() const { return m_values; }
    /// Stores the values and announces the properties that changed, if any.
    void publish(const FaceValues &values);
    /// Publishes what the state shows now and after every change of it.
    void follow(AppState &state, std::function<bool()> isConnected);

public Q_SLOTS:
    /// Recomputes from the followed state.
    void update();

Q_SIGNALS:
    void refreshRequested();
    void showWindowRequested();
    void showSettingsRequested();

private:
    QDBusConnection m_bus;
    FaceValues m_values;
    bool m_registered = false;
    QPointer<AppState> m_state;
    std::function<bool()> m_isConnected;
};

/// The interface org.quorril.Quorril1 on the face's object.
class DBusFaceAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorril.Quorril1")
    Q_PROPERTY(uint Count READ count)
    Q_PROPERTY(bool Refreshing READ refreshing)
    Q_PROPERTY(QString Summary READ summary)
    Q_PROPERTY(QString ErrorText READ errorText)
    Q_PROPERTY(QString PullRequests READ pullRequests)
    Q_PROPERTY(QString Accounts READ accounts)
public:
    explicit DBusFaceAdaptor(DBusFace *face);

    uint count() const { return m_face->values().count; }
    bool refreshing() const { return m_face->values().refreshing; }
    QString summary() const { return m_face->values().summary; }
    QString errorText() const { return m_face->values().errorText; }
    QString pullRequests() const { return m_face->values().pullRequests; }
    QString accounts() const { return m_face->values().accounts; }

public Q_SLOTS:
    void Refresh() { Q_EMIT m_face->refreshRequested(); }
    void ShowWindow() { Q_EMIT m_face->showWindowRequested(); }
    void ShowSettings() { Q_EMIT m_face->showSettingsRequested(); }

private:
    DBusFace *m_face;
};

} // namespace quorril
