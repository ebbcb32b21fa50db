#pragma once

#include "platform/DBusMenuLayout.h"
#include "platform/MenuTree.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QVariantMap>

#include <functional>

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

// Slots and signals name the list types themselves: Qt's D-Bus layer finds a parameter's type
// by the name written there, and an alias of ours was never registered under its own name.

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

/// Exports a menu tree as com.canonical.dbusmenu. An item keeps its id while its key path stays
/// the same, so a host holding an earlier layout still reaches it; a new tree that shows the same
/// items changes nothing on the bus, and a changed one is announced with one LayoutUpdated.
/// Every submenu is complete in every layout a host reads.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    DBusMenuExporter(QDBusConnection bus, QString path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    /// Whether the object is on the bus.
    bool isExported() const { return m_exported; }
    QString path() const { return m_path; }

    /// Shows `root`'s children as the menu. Returns whether hosts were told of a change.
    bool setMenu(const MenuNode &root);
    uint revision() const { return m_revision; }
    /// The id the item at this key path has, or -1; for tests and diagnostics.
    int idOfKeyPath(const QStringList &keyPath) const;

    /// Turns a row's symbol into its icon; asked once per symbol.
    void setIconSource(std::function<QIcon(const QString &symbol)> source);

    void setLabelStyle(DBusMenuLabelStyle style);
    /// For hosts that fill a submenu only when it is first hovered: when the menu opens, each
    /// submenu is announced as changed, so the host reads it before the user gets there.
    void setAnnounceSubmenusOnOpen(bool announce) { m_announceSubmenus = announce; }
    DBusMenuLabelStyle labelStyle() const { return m_style; }

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                   quorril::DBusMenuLayoutItem &layout);
    QList<quorril::DBusMenuItem> GetGroupProperties(const QList<int> &ids,
                                                    const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    QList<int> EventGroup(const QList<quorril::DBusMenuEvent> &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

Q_SIGNALS:
    // Scriptable: the signals on the bus; the others are for whoever builds the menu.
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<quorril::DBusMenuItem> &updatedProps,
                                             const QList<quorril::DBusMenuItemKeys> &removedProps);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);
    /// A host is about to show the menu (`id` 0) or one of its submenus; a change made to the
    /// menu while this signal is handled is reported to that host.
    void aboutToShow(int id);

private:
    struct Item {
        QVariantMap properties;
        QList<int> children;
        std::function<void()> activate;
        bool operator==(const Item &other) const {
            return properties == other.properties && children == other.children;
        }
    };

    int addItems(const MenuNode &node, const QString &keyPath, QHash<int, Item> &items,
                 QHash<QString, int> &ids);
    QVariantMap propertiesOf(const MenuNode &node);
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList &names) const;
    void scheduleLayoutUpdate();
    void emitLayoutUpdated();
    bool handleEvent(int id, const QString &eventId);
    bool announceShowing(int id);
    struct IconFacts {
        QString name;
        QByteArray png;
    };
    IconFacts iconOf(const QString &symbol);

    QDBusConnection m_bus;
    QString m_path;
    bool m_exported = false;
    DBusMenuLabelStyle m_style = DBusMenuLabelStyle::underscoreMnemonics;
    MenuNode m_root;
    QHash<int, Item> m_items;
    QHash<QString, int> m_ids;
    int m_nextId = 1;
    uint m_revision = 1;
    /// Part of every key path; raised where a host must get the top level anew.
    int m_generation = 0;
    bool m_updateScheduled = false;
    bool m_announceSubmenus = false;
    std::function<QIcon(const QString &symbol)> m_iconSource;
    /// By symbol: a small, fixed set.
    QHash<QString, IconFacts> m_icons;
};

} // namespace quorril

Q_DECLARE_METATYPE(quorril::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(quorril::DBusMenuItem)
Q_DECLARE_METATYPE(quorril::DBusMenuItemKeys)
Q_DECLARE_METATYPE(quorril::DBusMenuEvent)
