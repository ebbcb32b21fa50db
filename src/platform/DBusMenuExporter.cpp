/*
 * Serves a menu tree over D-Bus. setMenu flattens a MenuNode tree into a table of items keyed by
 * integer id, and the exported slots answer a host's layout, property, event and about-to-show
 * calls from that table. Each item's id comes from its key path, the chain of keys from the root,
 * so an unchanged item keeps its id across rebuilds and a new item gets an id never used before. A
 * change to the table bumps the revision and queues a single LayoutUpdated signal. A click runs
 * the item's activate callback only after the reply. The label style and the icon source both feed
 * into item properties, so changing either one rebuilds the menu from the stored root.
 */
#include "platform/DBusMenuExporter.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace quorril {

namespace {

// The root always has id 0. It carries only the children-display property and never activates.
constexpr int kRootId = 0;
constexpr int kMenuIconSize = 16;

// The static lambda runs these registrations once per process, the first time an exporter is
// built.
void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<QList<DBusMenuItem>>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<QList<DBusMenuEvent>>();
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
    // Children are sent as an array of variants, each wrapping a whole layout item, which is how
    // the nested tree travels.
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
        // Each variant carries the child as a QDBusArgument, which is read recursively with this
        // same operator.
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

// Fields are written in the same order the reading operator below reads them; the two must stay in
// step.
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

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString path, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(std::move(path)) {
    registerTypes();
    // An empty menu is set before export, so a host that calls right away finds at least the root
    // item.
    setMenu(MenuNode{});
    // Registration is tried only on a live connection. Without a connection, m_exported stays
    // false and nothing is logged.
    m_exported =
        m_bus.isConnected() && m_bus.registerObject(m_path, this,
                                                    QDBusConnection::ExportAllSlots |
                                                        QDBusConnection::ExportScriptableSignals |
                                                        QDBusConnection::ExportAllProperties);
    if (!m_exported && m_bus.isConnected())
        Log::category(u"app").error("Could not export the menu at %s", m_path);
}

DBusMenuExporter::~DBusMenuExporter() {
    // Only an object this instance registered is unregistered, so a failed export never removes an
    // object at this path.
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

void DBusMenuExporter::setLabelStyle(DBusMenuLabelStyle style) {
    if (style == m_style)
        return;
    m_style = style;
    // Rebuilding recomputes every item's properties in the new style. The revision goes up only if
    // some property actually changed.
    setMenu(MenuNode(m_root));
}

QString DBusMenuExporter::textDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

bool DBusMenuExporter::setMenu(const MenuNode &root) {
    QHash<int, Item> items;
    QHash<QString, int> ids;
    // First pass: ids are looked up in m_ids, so items already known keep their ids.
    addItems(root, QString(), items, ids);
    // GNOME Shell's extension cannot move an item within the top level (it looks for the
    // parent there): when the top level's order changes, it gets new items throughout.
    const QList<int> before = m_items.value(kRootId).children;
    if (m_style == DBusMenuLabelStyle::gnomeShell && !before.isEmpty() &&
        items.value(kRootId).children != before) {
        // A new generation prefixes every top-level key path, so no old path matches and every
        // item below the root gets a fresh id.
        ++m_generation;
        items.clear();
        ids.clear();
        addItems(root, QString(), items, ids);
    }
    // Whole item tables are compared, so an identical rebuild neither raises the revision nor
    // emits LayoutUpdated.
    const bool changed = items != m_items;
    m_root = root;
    // m_ids is replaced, not merged. A key path that disappears loses its id, and if it comes back
    // it gets a new one from m_nextId.
    m_items = std::move(items);
    m_ids = std::move(ids);
    if (changed) {
        ++m_revision;
        scheduleLayoutUpdate();
    }
    return changed;
}

// Assigns ids depth-first and records each item in items and its id in ids. It returns the id so
// the parent can list it among its children.
int DBusMenuExporter::addItems(const MenuNode &node, const QString &keyPath,
                               QHash<int, Item> &items, QHash<QString, int> &ids) {
    int id = kRootId;
    Item item;
    if (keyPath.isEmpty()) {
        item.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else {
        // Ids are never reused: a host must not mistake a new item for an old one.
        id = m_ids.value(keyPath, -1);
        if (id < 0)
            id = m_nextId++;
        ids.insert(keyPath, id);
        item.properties = propertiesOf(node);
        item.activate = node.activate;
    }
    QHash<QString, int> seen;
    for (const MenuNode &child : node.children) {
        // Siblings with the same key (separators, repeated texts) are told apart by their order.
        const int repeat = seen[child.key]++;
        // Keys are joined into paths with a separator character, and top-level paths start from
        // the generation number once there is one. Example in generation 0: a top-level "Open"
        // gets separator+"Open", and its two children keyed "x" get that path plus separator+"x",
        // the second with "#1" added.
        QString childPath =
            (keyPath.isEmpty() && m_generation > 0 ? QString::number(m_generation) : keyPath) +
            QChar(0x1f) + child.key;
        if (repeat > 0)
            childPath += QLatin1Char('#') + QString::number(repeat);
        item.children.append(addItems(child, childPath, items, ids));
    }
    items.insert(id, item);
    return id;
}

// Rebuilds the path the way addItems forms it in the current generation, but without adding the #n
// suffixes for repeated keys. An unknown path gives -1.
int DBusMenuExporter::idOfKeyPath(const QStringList &keyPath) const {
    if (keyPath.isEmpty())
        return kRootId;
    QString path = m_generation > 0 ? QString::number(m_generation) : QString();
    for (const QString &key : keyPath)
        path += QChar(0x1f) + key;
    return m_ids.value(path, -1);
}

void DBusMenuExporter::scheduleLayoutUpdate() {
    // Several setMenu calls in one event-loop turn produce a single LayoutUpdated carrying the
    // latest revision.
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    // Queued, so the signal goes out after the current call returns and carries the revision as it
    // stands then.
    QMetaObject::invokeMethod(this, &DBusMenuExporter::emitLayoutUpdated, Qt::QueuedConnection);
}

void DBusMenuExporter::emitLayoutUpdated() {
    m_updateScheduled = false;
    Q_EMIT LayoutUpdated(m_revision, kRootId);
}

void DBusMenuExporter::setIconSource(std::function<QIcon(const QString &symbol)> source) {
    m_iconSource = std::move(source);
    // The cached icon facts came from the old source, so they are dropped before the rebuild.
    m_icons.clear();
    setMenu(MenuNode(m_root));
}

DBusMenuExporter::IconFacts DBusMenuExporter::iconOf(const QString &symbol) {
    // Facts are cached per symbol, including the empty result for a null icon, until the source
    // changes.
    const auto cached = m_icons.constFind(symbol);
    if (cached != m_icons.constEnd())
        return *cached;
    IconFacts facts;
    const QIcon icon = m_iconSource ? m_iconSource(symbol) : QIcon();
    if (!icon.isNull()) {
        // A symbolic name lets the host draw the symbol in its menu's own text colour.
        const QString name = icon.name();
        const QString symbolic = symbolicIconName(name);
        // Order of preference: a themed symbolic variant, then the themed name itself, then a
        // 16-pixel PNG of the icon.
        if (!symbolic.isEmpty() && QIcon::hasThemeIcon(symbolic)) {
            facts.name = symbolic;
        } else if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
            facts.name = name;
        } else {
            QBuffer buffer(&facts.png);
            buffer.open(QIODevice::WriteOnly);
            icon.pixmap(kMenuIconSize, kMenuIconSize).save(&buffer, "PNG");
        }
    }
    m_icons.insert(symbol, facts);
    return facts;
}

QVariantMap DBusMenuExporter::propertiesOf(const MenuNode &node) {
    DBusMenuItemFacts facts;
    facts.text = node.text;
    facts.separator = node.separator;
    facts.enabled = node.enabled;
    facts.hasSubmenu = node.hasSubmenu();
    facts.iconStandIn = node.iconStandIn;
    // Separators never carry an icon, even when a symbol is set.
    if (!node.symbol.isEmpty() && !facts.separator) {
        const IconFacts icon = iconOf(node.symbol);
        facts.iconName = icon.name;
        facts.iconPng = icon.png;
    }
    return dbusMenuProperties(facts, m_style);
}

// A depth of -1 never reaches 0, so it returns the whole subtree. An unknown id gives an item with
// that id and nothing else.
DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList &names) const {
    DBusMenuLayoutItem layout;
    layout.id = id;
    const auto item = m_items.constFind(id);
    if (item == m_items.constEnd())
        return layout;
    layout.properties = selectProperties(item->properties, names);
    if (depth == 0)
        return layout;
    for (const int child : item->children)
        layout.children.append(layoutOf(child, depth - 1, names));
    return layout;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout) {
    if (!m_items.contains(parentId)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("No menu item %1").arg(parentId));
        // Outside a D-Bus call there is no error reply, so the caller simply gets an empty layout
        // and the current revision.
        return m_revision;
    }
    // KDE Plasma reads the top level one deep and builds each submenu from that; one it found
    // empty it does not show when first hovered, even once filled. So a layout that holds a
    // submenu holds its rows too, however deep the host asked: the menu is two levels at most.
    layout = layoutOf(parentId, recursionDepth == 0 ? 0 : -1, propertyNames);
    return m_revision;
}

QList<DBusMenuItem> DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                         const QStringList &propertyNames) {
    QList<DBusMenuItem> items;
    // Unknown ids are skipped without an error, so the reply may hold fewer items than were asked
    // for.
    for (const int id : ids) {
        const auto found = m_items.constFind(id);
        if (found != m_items.constEnd())
            items.append({id, selectProperties(found->properties, propertyNames)});
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name) {
    // Reuses the group lookup for a single id and name. A missing item or property is an error for
    // a D-Bus caller and an empty string otherwise.
    const QList<DBusMenuItem> items = GetGroupProperties({id}, {name});
    if (items.isEmpty() || !items.first().properties.contains(name)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("No property %1 on menu item %2").arg(name).arg(id));
        return QDBusVariant(QVariant(QString()));
    }
    return QDBusVariant(items.first().properties.value(name));
}

bool DBusMenuExporter::handleEvent(int id, const QString &eventId) {
    const auto found = m_items.constFind(id);
    Log::category(u"app").debug("Menu event %s on item %d%s", eventId, id,
                                found == m_items.constEnd() ? " (no such item)" : "");
    if (found == m_items.constEnd())
        return false;
    // Only a click on an enabled leaf with a callback runs anything; a missing enabled property
    // counts as enabled. Other events on a known item are accepted and ignored, not treated as
    // errors. The callback is copied into the queued lambda, so it still runs if the menu is
    // rebuilt in between.
    if (eventId != u"clicked" || !found->children.isEmpty() || !found->activate ||
        !found->properties.value(QStringLiteral("enabled"), true).toBool())
        return true;
    // After the reply: what the item does may rebuild the menu.
    QMetaObject::invokeMethod(
        this, [activate = found->activate] { activate(); }, Qt::QueuedConnection);
    return true;
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &data,
                             uint timestamp) {
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    // Only an unknown id is an error; data and timestamp play no part.
    if (!handleEvent(id, eventId) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item %1").arg(id));
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent> &events) {
    QList<int> idErrors;
    for (const DBusMenuEvent &event : events) {
        if (!handleEvent(event.id, event.eventId))
            idErrors.append(event.id);
    }
    // An error is sent only when every event named an unknown id. Otherwise the unknown ids are
    // simply returned in the list.
    if (!events.isEmpty() && idErrors.size() == events.size() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu items"));
    return idErrors;
}

bool DBusMenuExporter::announceShowing(int id) {
    // The revision is compared before and after, so the result says whether a slot connected to
    // aboutToShow changed the menu through setMenu.
    const uint before = m_revision;
    // Whoever built the menu may bring it up to date now; the host reads it again when told.
    Q_EMIT aboutToShow(id);
    // When the top level opens and m_announceSubmenus is set, each submenu of the root is
    // announced again, so a host reads that submenu's layout anew.
    if (id == kRootId && m_announceSubmenus) {
        for (const int child : m_items.value(kRootId).children) {
            if (!m_items.value(child).children.isEmpty())
                Q_EMIT LayoutUpdated(m_revision, child);
        }
    }
    // True only when the item table changed during the signal; the LayoutUpdated signals emitted
    // above do not count.
    return m_revision != before;
}

bool DBusMenuExporter::AboutToShow(int id) {
    if (!m_items.contains(id)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item %1").arg(id));
        return false;
    }
    return announceShowing(id);
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) {
    QList<int> updatesNeeded;
    for (const int id : ids) {
        // Unknown ids are collected in idErrors and the rest are still processed. No D-Bus error
        // is sent from this method.
        if (!m_items.contains(id)) {
            idErrors.append(id);
            continue;
        }
        if (announceShowing(id))
            updatesNeeded.append(id);
    }
    return updatesNeeded;
}

} // namespace quorril
