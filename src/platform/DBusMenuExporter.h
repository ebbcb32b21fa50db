#pragma once

#include "platform/DBusMenuLayout.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QAction;
class QIcon;
class QMenu;

namespace quorril {

/// One item of a layout with its children: (ia{sv}av) on the bus.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

/// (ia{sv})
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};

/// (ias)
struct DBusMenuItemKeys {
    int id = 0;
    QStringList properties;
};

/// (isvu)
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

using DBusMenuItemList = QList<DBusMenuItem>;
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;
using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

/// Name of the action property holding a word that stands in for the icon of a submenu row on
/// hosts that draw no icon there.
inline constexpr const char *kIconStandInProperty = "dbusMenuIconStandIn";

/// Exports a QMenu of plain actions and submenus as com.canonical.dbusmenu, reading the menu
/// afresh on every request: item texts are sent as the menu shows them, with no mnemonic.
/// A submenu is read again after its aboutToShow, so it may be filled only then; an empty
/// submenu a host reads without announcing it is given its aboutToShow first.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    DBusMenuExporter(QMenu *menu, QDBusConnection bus, QString path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    /// Whether the object is on the bus.
    bool isExported() const { return m_exported; }
    QString path() const { return m_path; }

    void setLabelStyle(DBusMenuLabelStyle style);
    DBusMenuLabelStyle labelStyle() const { return m_style; }

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                   quorril::DBusMenuLayoutItem &layout);
    quorril::DBusMenuItemList GetGroupProperties(const QList<int> &ids,
                                                 const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    QList<int> EventGroup(const quorril::DBusMenuEventList &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);
    void ItemsPropertiesUpdated(const quorril::DBusMenuItemList &updatedProps,
                                const quorril::DBusMenuItemKeysList &removedProps);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int idOf(QAction *action);
    QMenu *menuOf(int id) const;
    QAction *actionOf(int id) const;
    void follow(QMenu *menu);
    QVariantMap propertiesOf(QAction *action);
    DBusMenuLayoutItem layoutOf(int id, QMenu *menu, int depth, const QStringList &names);
    void scheduleLayoutUpdate();
    void emitLayoutUpdated();
    bool handleEvent(int id, const QString &eventId);
    void fillSubmenus(QMenu *menu);
    QByteArray pngOf(const QIcon &icon);

    QPointer<QMenu> m_menu;
    QDBusConnection m_bus;
    QString m_path;
    bool m_exported = false;
    DBusMenuLabelStyle m_style = DBusMenuLabelStyle::underscoreMnemonics;
    QHash<QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_updateScheduled = false;
    QHash<qint64, QByteArray> m_pngs;
};

} // namespace quorril

Q_DECLARE_METATYPE(quorril::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(quorril::DBusMenuItem)
Q_DECLARE_METATYPE(quorril::DBusMenuItemKeys)
Q_DECLARE_METATYPE(quorril::DBusMenuEvent)
