#include "platform/DBusMenuExporter.h"

#include "platform/Log.h"

#include <QAction>
#include <QBuffer>
#include <QDBusMetaType>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace quorril {

namespace {

constexpr int kRootId = 0;
constexpr int kMenuIconSize = 16;

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        qDBusRegisterMetaType<QList<QStringList>>();
        qDBusRegisterMetaType<QList<int>>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    item.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DBusMenuLayoutItem childItem;
        child.variant().value<QDBusArgument>() >> childItem;
        item.children.append(childItem);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

DBusMenuExporter::DBusMenuExporter(QMenu *menu, QDBusConnection bus, QString path, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_bus(std::move(bus))
    , m_path(std::move(path)) {
    registerTypes();
    if (m_menu)
        follow(m_menu);
    m_exported =
        m_bus.isConnected() &&
        m_bus.registerObject(m_path, this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                 QDBusConnection::ExportAllProperties);
    if (!m_exported && m_bus.isConnected())
        Log::category(u"app").error("Could not export the menu at %s", m_path);
}

DBusMenuExporter::~DBusMenuExporter() {
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

void DBusMenuExporter::setLabelStyle(DBusMenuLabelStyle style) {
    if (style == m_style)
        return;
    m_style = style;
    ++m_revision;
    scheduleLayoutUpdate();
}

QString DBusMenuExporter::textDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

int DBusMenuExporter::idOf(QAction *action) {
    const auto found = m_ids.constFind(action);
    if (found != m_ids.constEnd())
        return *found;
    // Ids are never reused: a host must not mistake a new item for an old one.
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
    });
    return id;
}

QAction *DBusMenuExporter::actionOf(int id) const {
    return m_actions.value(id);
}

QMenu *DBusMenuExporter::menuOf(int id) const {
    if (id == kRootId)
        return m_menu;
    QAction *action = actionOf(id);
    return action ? action->menu() : nullptr;
}

void DBusMenuExporter::follow(QMenu *menu) {
    if (menu->property("dbusMenuFollowed").toBool())
        return;
    menu->setProperty("dbusMenuFollowed", true);
    menu->installEventFilter(this);
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        ++m_revision;
        scheduleLayoutUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::scheduleLayoutUpdate() {
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QMetaObject::invokeMethod(this, &DBusMenuExporter::emitLayoutUpdated, Qt::QueuedConnection);
}

void DBusMenuExporter::emitLayoutUpdated() {
    m_updateScheduled = false;
    Q_EMIT LayoutUpdated(m_revision, kRootId);
}

QByteArray DBusMenuExporter::pngOf(const QIcon &icon) {
    const auto cached = m_pngs.constFind(icon.cacheKey());
    if (cached != m_pngs.constEnd())
        return *cached;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.pixmap(kMenuIconSize, kMenuIconSize).save(&buffer, "PNG");
    m_pngs.insert(icon.cacheKey(), png);
    return png;
}

QVariantMap DBusMenuExporter::propertiesOf(QAction *action) {
    DBusMenuItemFacts facts;
    facts.text = action->text();
    facts.separator = action->isSeparator();
    facts.enabled = action->isEnabled();
    facts.visible = action->isVisible();
    facts.hasSubmenu = action->menu() != nullptr;
    facts.shortcut = action->shortcut();
    facts.iconStandIn = action->property(kIconStandInProperty).toString();
    const QIcon icon = action->icon();
    if (!icon.isNull() && !facts.separator) {
        // A symbolic name lets the host draw the symbol in its menu's own text colour.
        const QString name = icon.name();
        const QString symbolic = symbolicIconName(name);
        if (!symbolic.isEmpty() && QIcon::hasThemeIcon(symbolic))
            facts.iconName = symbolic;
        else if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            facts.iconName = name;
        else
            facts.iconPng = pngOf(icon);
    }
    return dbusMenuProperties(facts, m_style);
}

DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, QMenu *menu, int depth,
                                              const QStringList &names) {
    DBusMenuLayoutItem item;
    item.id = id;
    if (id == kRootId)
        item.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    else if (QAction *action = actionOf(id))
        item.properties = selectProperties(propertiesOf(action), names);
    if (!menu || depth == 0)
        return item;
    follow(menu);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        item.children.append(layoutOf(idOf(action), action->menu(), depth - 1, names));
    return item;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout) {
    if (parentId != kRootId && !actionOf(parentId)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("No menu item %1").arg(parentId));
        return m_revision;
    }
    QMenu *menu = menuOf(parentId);
    // A submenu filled on demand is read before the host announced it: fill it now.
    if (parentId != kRootId && menu && menu->isEmpty() && recursionDepth != 0) {
        follow(menu);
        Q_EMIT menu->aboutToShow();
    }
    layout = layoutOf(parentId, menu, recursionDepth, propertyNames);
    return m_revision;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                      const QStringList &propertyNames) {
    DBusMenuItemList items;
    for (const int id : ids) {
        if (id == kRootId) {
            items.append({id, selectProperties(
                                  {{QStringLiteral("children-display"), QStringLiteral("submenu")}},
                                  propertyNames)});
        } else if (QAction *action = actionOf(id)) {
            items.append({id, selectProperties(propertiesOf(action), propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name) {
    const DBusMenuItemList items = GetGroupProperties({id}, {name});
    if (items.isEmpty() || !items.first().properties.contains(name)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("No property %1 on menu item %2").arg(name).arg(id));
        return QDBusVariant(QVariant(QString()));
    }
    return QDBusVariant(items.first().properties.value(name));
}

bool DBusMenuExporter::handleEvent(int id, const QString &eventId) {
    if (id != kRootId && !actionOf(id))
        return false;
    if (eventId != u"clicked")
        return true;
    QPointer<QAction> action = actionOf(id);
    if (!action || action->menu() || !action->isEnabled())
        return true;
    // After the reply: the action may rebuild the menu it belongs to.
    QMetaObject::invokeMethod(
        this,
        [action] {
            if (action && action->isEnabled())
                action->trigger();
        },
        Qt::QueuedConnection);
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &data,
                             uint timestamp) {
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    if (!handleEvent(id, eventId) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item %1").arg(id));
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events) {
    QList<int> idErrors;
    for (const DBusMenuEvent &event : events) {
        if (!handleEvent(event.id, event.eventId))
            idErrors.append(event.id);
    }
    if (!events.isEmpty() && idErrors.size() == events.size() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu items"));
    return idErrors;
}

bool DBusMenuExporter::AboutToShow(int id) {
    QMenu *menu = menuOf(id);
    if (!menu) {
        if (id != kRootId && !actionOf(id) && calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item %1").arg(id));
        return false;
    }
    follow(menu);
    const uint before = m_revision;
    // A menu filled on demand fills itself now; the host reads it again when told so.
    Q_EMIT menu->aboutToShow();
    if (id == kRootId)
        fillSubmenus(menu);
    return m_revision != before;
}

void DBusMenuExporter::fillSubmenus(QMenu *menu) {
    // libdbusmenu hosts fill only the first submenu opened in each popup of the menu: the
    // submenus are filled when the menu itself opens.
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        QMenu *submenu = action->menu();
        if (submenu && submenu->isEmpty()) {
            follow(submenu);
            Q_EMIT submenu->aboutToShow();
        }
    }
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) {
    QList<int> updatesNeeded;
    for (const int id : ids) {
        if (id != kRootId && !actionOf(id)) {
            idErrors.append(id);
            continue;
        }
        if (QMenu *menu = menuOf(id)) {
            const uint before = m_revision;
            follow(menu);
            Q_EMIT menu->aboutToShow();
            if (id == kRootId)
                fillSubmenus(menu);
            if (m_revision != before)
                updatesNeeded.append(id);
        }
    }
    return updatesNeeded;
}

} // namespace quorril
