// The exported menu as a host reads and drives it over a real session bus, from a second
// connection.
#include "platform/DBusMenuExporter.h"
#include "views/Symbols.h"

#include <QDBusMessage>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorril;

namespace {

using Entries = QList<std::pair<QString, QString>>;

// Every exporter in these tests is registered at this path, and call() always addresses it here.
const QString kPath = QStringLiteral("/MenuBar");

// Takes the "label" property of each direct child, in order. A child that has no label, such as a
// separator, gives an empty string, because an absent QVariant converts to an empty QString; that
// is why the expected lists below contain QString().
QStringList labels(const DBusMenuLayoutItem &item) {
    QStringList out;
    for (const DBusMenuLayoutItem &child : item.children)
        out << child.properties.value(QStringLiteral("label")).toString();
    return out;
}

// Builds one queue entry keyed by its url, with a four-row submenu: a text row, a separator, an
// "open" button that runs `open`, and a "copy" button. The row keys form key paths under the url,
// such as {"u/1", "open"}, which idOfKeyPath resolves.
MenuNode entry(const QString &url, const QString &title, std::function<void()> open = {}) {
    MenuNode node;
    node.key = url;
    node.text = title;
    node.children = {menuText(QStringLiteral("by"), QStringLiteral("by jane_doe")), menuSeparator(),
                     menuButton(QStringLiteral("open"), "Open in Browser", open),
                     menuButton(QStringLiteral("copy"), "Copy URL", {})};
    return node;
}

/// A menu of entries (url, title) followed by the commands.
MenuNode queue(const QList<std::pair<QString, QString>> &entries) {
    // The top level always has 2 + n + 4 children: count, separator, the n entries, separator,
    // refresh, separator, quit. With two entries that makes 8, and the entries sit at indexes 2
    // and 3; later tests rely on both facts.
    MenuNode root;
    root.children << menuText(QStringLiteral("count"),
                              QStringLiteral("%1 PRs").arg(entries.size()));
    root.children << menuSeparator();
    for (const auto &[url, title] : entries)
        root.children << entry(url, title);
    root.children << menuSeparator() << menuButton(QStringLiteral("refresh"), "Refresh Now", {})
                  << menuSeparator() << menuButton(QStringLiteral("quit"), "Quit", {});
    return root;
}

} // namespace

// Drives the exporter the way a tray host would. m_host is a second, separately named connection
// to the session bus, so each call really crosses the bus to the exporter registered on
// QDBusConnection::sessionBus(). Every test builds its own exporter at kPath, and that exporter
// lasts only for the test function.
class DBusMenuExporterTest : public QObject {
    Q_OBJECT

    QDBusConnection m_host =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));

    // Addresses the exporter's connection by its unique name (baseService) at kPath. BlockWithGui
    // keeps this thread's event loop running while it waits, so the exporter, which lives in this
    // same process, can answer the call.
    QDBusMessage call(const QString &method, const QVariantList &arguments,
                      const QString &interface = QStringLiteral("com.canonical.dbusmenu")) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QDBusConnection::sessionBus().baseService(), kPath, interface, method);
        message.setArguments(arguments);
        return m_host.call(message, QDBus::BlockWithGui);
    }

    // GetLayout replies with (revision, layout), so the tree is argument 1. A depth of -1 asks for
    // the whole subtree, and an empty property list asks for every property. On an error reply the
    // item stays default-constructed with no children, so the checks that follow fail instead of
    // reading a missing argument.
    DBusMenuLayoutItem layout(int parent, int depth = -1) {
        const QDBusMessage reply =
            call(QStringLiteral("GetLayout"), {parent, depth, QStringList()});
        DBusMenuLayoutItem item;
        if (reply.type() == QDBusMessage::ReplyMessage)
            reply.arguments().at(1).value<QDBusArgument>() >> item;
        return item;
    }

    // Sends every id as a "clicked" event with a zero variant as data and a zero timestamp, all in
    // one EventGroup call.
    QDBusMessage eventGroup(const QList<int> &ids) {
        QList<DBusMenuEvent> events;
        for (const int id : ids)
            events.append({id, QStringLiteral("clicked"), QDBusVariant(0), 0u});
        return call(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    }

private Q_SLOTS:
    // Every test talks over the session bus, so without one the whole run fails here.
    void initTestCase() { QVERIFY2(m_host.isConnected(), "needs a session bus"); }

    // Checks the standard Introspectable XML. Argument 0 of the reply is the XML text, and each
    // dbusmenu method and signal must appear as a name="..." attribute.
    void everyMethodAndSignalIsOnTheBus() {
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        QVERIFY(exporter.isExported());
        const QString xml = call(QStringLiteral("Introspect"), {},
                                 QStringLiteral("org.freedesktop.DBus.Introspectable"))
                                .arguments()
                                .value(0)
                                .toString();
        for (const char *member :
             {"GetLayout", "GetGroupProperties", "GetProperty", "Event", "EventGroup",
              "AboutToShow", "AboutToShowGroup", "LayoutUpdated", "ItemsPropertiesUpdated"})
            QVERIFY2(xml.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(member))),
                     member);
        // What tells the menu's builder stays off the bus.
        QVERIFY(!xml.contains(QStringLiteral("name=\"aboutToShow\"")));
    }

    // Runs the click test once for each of the two ways hosts deliver a click.
    void aClickByEventOrEventGroupRunsTheItemOnce_data() {
        QTest::addColumn<bool>("group");
        QTest::newRow("Event, as Qt and KDE hosts send it") << false;
        QTest::newRow("EventGroup, as libdbusmenu hosts send it") << true;
    }
    // The text row and the unknown id 999 are sent along with the button. Only the button has an
    // action, so refreshes must reach exactly 1.
    void aClickByEventOrEventGroupRunsTheItemOnce() {
        QFETCH(bool, group);
        int refreshes = 0;
        MenuNode root;
        root.children << menuButton("refresh", "Refresh && Retry", [&refreshes] { ++refreshes; })
                      << menuText("loading", "Loading");
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(root);
        const DBusMenuLayoutItem layoutRoot = layout(0);
        QCOMPARE(labels(layoutRoot), (QStringList{"Refresh && Retry", "Loading"}));
        const int refreshId = layoutRoot.children.at(0).id;
        const int textId = layoutRoot.children.at(1).id;
        if (group) {
            // The reply names the ids it could not find, and a group made only of unknown ids is
            // rejected as a whole.
            const QDBusMessage reply = eventGroup({refreshId, textId, 999});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            // The ids it could not find, and only those.
            QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int>{999});
            QCOMPARE(eventGroup({998, 999}).type(), QDBusMessage::ErrorMessage);
        } else {
            QCOMPARE(call(QStringLiteral("Event"), {refreshId, QStringLiteral("clicked"),
                                                    QVariant::fromValue(QDBusVariant(0)), 0u})
                         .type(),
                     QDBusMessage::ReplyMessage);
            QCOMPARE(call(QStringLiteral("Event"), {999, QStringLiteral("clicked"),
                                                    QVariant::fromValue(QDBusVariant(0)), 0u})
                         .type(),
                     QDBusMessage::ErrorMessage);
        }
        // The action may run after the reply has been sent, so the test waits for it. The extra 50
        // ms then show that it does not run a second time.
        QTRY_COMPARE(refreshes, 1);
        QTest::qWait(50);
        QCOMPARE(refreshes, 1);
    }

    // Each row gives the queue that replaces {u/1, u/2}, and says whether setMenu should report a
    // change and emit LayoutUpdated.
    void itemsKeepTheirIdsAcrossRebuilds_data() {
        QTest::addColumn<Entries>("after");
        QTest::addColumn<bool>("announced");
        QTest::newRow("the same queue") << Entries{{"u/1", "One"}, {"u/2", "Two"}} << false;
        QTest::newRow("one entry added")
            << Entries{{"u/0", "Zero"}, {"u/1", "One"}, {"u/2", "Two"}} << true;
        QTest::newRow("one entry removed") << Entries{{"u/2", "Two"}} << true;
        QTest::newRow("one entry retitled")
            << Entries{{"u/1", "One, again"}, {"u/2", "Two"}} << true;
    }
    // Ids are tied to key paths, not to positions. Every path that survives the rebuild keeps its
    // id, and only paths under a removed entry resolve to -1.
    void itemsKeepTheirIdsAcrossRebuilds() {
        QFETCH(Entries, after);
        QFETCH(bool, announced);
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(queue({{"u/1", "One"}, {"u/2", "Two"}}));
        // The first setMenu is announced asynchronously. The test waits for that signal and then
        // clears it, so only the rebuild's announcement is counted.
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        QTRY_COMPARE(updated.size(), 1);
        updated.clear();
        // These paths cover an entry, a row inside each entry's submenu, and two top-level
        // commands. ids.at(4) is "refresh".
        const QList<QStringList> paths{{"u/1"},         {"u/1", "open"}, {"u/2"},
                                       {"u/2", "copy"}, {"refresh"},     {"quit"}};
        QList<int> ids;
        for (const QStringList &path : paths)
            ids << exporter.idOfKeyPath(path);
        QVERIFY(!ids.contains(-1));

        // setMenu returns whether the layout changed. The 20 ms wait gives any queued
        // LayoutUpdated time to arrive before it is counted.
        QCOMPARE(exporter.setMenu(queue(after)), announced);
        QTest::qWait(20);
        QCOMPARE(updated.size(), announced ? 1 : 0);
        const bool firstStays = std::any_of(after.cbegin(), after.cend(),
                                            [](const auto &e) { return e.first == u"u/1"; });
        for (qsizetype i = 0; i < paths.size(); ++i) {
            // An entry is gone only when u/1 is missing from `after`. In the "one entry removed"
            // row, {"u/1"} and {"u/1", "open"} must then give -1.
            const bool gone = paths[i].first() == u"u/1" && !firstStays;
            QCOMPARE(exporter.idOfKeyPath(paths[i]), gone ? -1 : ids[i]);
        }
        // The new entry has an id of its own.
        if (after.first().first == u"u/0")
            QVERIFY(!ids.contains(exporter.idOfKeyPath({"u/0"})));
        // A click on an item the host read before the rebuild still arrives.
        QCOMPARE(eventGroup({ids.at(4)}).type(), QDBusMessage::ReplyMessage);
    }

    // With the GNOME Shell label style, an identical menu reports no change, and a retitled entry
    // keeps the top-level ids. Inserting u/0 ahead of u/1 changes the top-level order, so fresh,
    // higher ids are given even to kept items such as quit and u/1's open row. The entry labels
    // gain a leading "_".
    void gnomeShellGetsANewTopLevelWhenItsOrderChanges() {
        // Its extension moves nothing within the top level: a kept item would stay where it was.
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setLabelStyle(DBusMenuLabelStyle::gnomeShell);
        exporter.setMenu(queue({{"u/1", "One"}}));
        const int quit = exporter.idOfKeyPath({"quit"});
        const int open = exporter.idOfKeyPath({"u/1", "open"});
        QVERIFY(!exporter.setMenu(queue({{"u/1", "One"}})));
        QCOMPARE(exporter.idOfKeyPath({"quit"}), quit);
        // Within an entry's submenu the extension moves items itself.
        QVERIFY(exporter.setMenu(queue({{"u/1", "One, retitled"}})));
        QCOMPARE(exporter.idOfKeyPath({"quit"}), quit);

        QVERIFY(exporter.setMenu(queue({{"u/0", "Zero"}, {"u/1", "One"}})));
        QVERIFY(exporter.idOfKeyPath({"quit"}) > quit);
        QVERIFY(exporter.idOfKeyPath({"u/1", "open"}) > open);
        const DBusMenuLayoutItem root = layout(0);
        QCOMPARE(labels(root).mid(2, 2), (QStringList{"_Zero", "_One"}));
        QCOMPARE(root.children.size(), 8);
    }

    // layoutRevision() reads the revision without fetching the tree. Rebuilding with an identical
    // menu leaves both the revision and the signal count alone. The two changing setMenu calls in
    // a row produce only one more LayoutUpdated, and its revision argument is the current one.
    void anUnchangedMenuKeepsItsRevisionAndAChangedOneIsAnnouncedOnce() {
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(queue({{"u/1", "One"}}));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        QTRY_COMPARE(updated.size(), 1);
        const uint first = layoutRevision();
        QVERIFY(!exporter.setMenu(queue({{"u/1", "One"}})));
        QTest::qWait(20);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(layoutRevision(), first);

        QVERIFY(exporter.setMenu(queue({{"u/1", "One"}, {"u/2", "Two"}})));
        QVERIFY(exporter.setMenu(queue({{"u/1", "One"}, {"u/2", "Two"}, {"u/3", "Three"}})));
        QTRY_COMPARE(updated.size(), 2);
        QTest::qWait(20);
        QCOMPARE(updated.size(), 2);
        QVERIFY(updated.last().at(0).toUInt() > first);
        QCOMPARE(updated.last().at(0).toUInt(), layoutRevision());
    }

    // Each entry is marked with children-display "submenu". Its children come complete even in a
    // depth-1 read of the root, and again when that submenu is read on its own. The label "by
    // jane_doe" travels as "by jane__doe".
    void everySubmenuIsCompleteWhenAHostReadsIt() {
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(queue({{"u/1", "One"}, {"u/2", "Two"}}));
        // As KDE Plasma reads: the root one level deep, then each submenu as it is about to open.
        const DBusMenuLayoutItem root = layout(0, 1);
        int submenus = 0;
        for (const DBusMenuLayoutItem &item : root.children) {
            if (item.properties.value(QStringLiteral("children-display")).toString() != u"submenu")
                continue;
            ++submenus;
            // Already complete in the top level's layout: Plasma builds its submenus from it.
            QCOMPARE(labels(item),
                     (QStringList{"by jane__doe", QString(), "Open in Browser", "Copy URL"}));
            QCOMPARE(labels(layout(item.id, 1)),
                     (QStringList{"by jane__doe", QString(), "Open in Browser", "Copy URL"}));
        }
        QCOMPARE(submenus, 2);
        // As libdbusmenu reads: everything at once.
        const DBusMenuLayoutItem whole = layout(0, -1);
        // Index 2 is the first entry, after the count row and the separator, and its submenu has
        // four rows. A GetLayout for an id that does not exist returns an error.
        QCOMPARE(whole.children.at(2).children.size(), 4);
        QCOMPARE(call(QStringLiteral("GetLayout"), {12345, 1, QStringList()}).type(),
                 QDBusMessage::ErrorMessage);
    }

    // The aboutToShow signal carries the id that is about to open. Rebuilding the menu from that
    // handler makes AboutToShow reply true, which means the host must read the layout again. A
    // second AboutToShow with nothing changed replies false.
    void theMenuIsToldBeforeItOpensAndMayChangeThen() {
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(queue({{"u/1", "One"}}));
        connect(&exporter, &DBusMenuExporter::aboutToShow, &exporter, [&exporter](int id) {
            if (id == 0)
                exporter.setMenu(queue({{"u/1", "One, waiting for 2 h"}}));
        });
        const QDBusMessage shown = call(QStringLiteral("AboutToShow"), {0});
        QCOMPARE(shown.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(shown.arguments().value(0).toBool(), true);
        QCOMPARE(labels(layout(0)).at(2), QStringLiteral("One, waiting for 2 h"));
        // Nothing new the second time.
        QCOMPARE(call(QStringLiteral("AboutToShow"), {0}).arguments().value(0).toBool(), false);
        // The AboutToShowGroup reply lists the ids it could not find, 777 here, as its second
        // argument.
        const QDBusMessage group =
            call(QStringLiteral("AboutToShowGroup"), {QVariant::fromValue(QList<int>{0, 777})});
        QCOMPARE(qdbus_cast<QList<int>>(group.arguments().value(1)), QList<int>{777});
    }

    // Runs once with late submenu announcements switched on and once with them off.
    void aHostThatFillsSubmenusLateIsToldOfEachWhenTheMenuOpens_data() {
        QTest::addColumn<bool>("late");
        QTest::newRow("KDE Plasma, which fills a submenu when first hovered") << true;
        QTest::newRow("any other host") << false;
    }
    // AboutToShow on the root still replies false. With late announcements on, it also emits one
    // LayoutUpdated for each entry's submenu, in menu order, with that entry's id as the parent in
    // argument 1. With them off it emits none.
    void aHostThatFillsSubmenusLateIsToldOfEachWhenTheMenuOpens() {
        QFETCH(bool, late);
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setAnnounceSubmenusOnOpen(late);
        exporter.setMenu(queue({{"u/1", "One"}, {"u/2", "Two"}}));
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        QTRY_COMPARE(updated.size(), 1);
        updated.clear();
        QCOMPARE(call(QStringLiteral("AboutToShow"), {0}).arguments().value(0).toBool(), false);
        QTest::qWait(20);
        QList<int> parents;
        for (const QList<QVariant> &signal : updated)
            parents << signal.at(1).toInt();
        QCOMPARE(parents,
                 late ? (QList<int>{exporter.idOfKeyPath({"u/1"}), exporter.idOfKeyPath({"u/2"})})
                      : QList<int>{});
    }

    // draftIcon and browserIcon are the icon names expected when the theme has them, and empty
    // when no theme is available.
    void symbolsGoByTheirSymbolicNameWhereTheThemeHasThem_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("draftIcon");
        QTest::addColumn<QString>("browserIcon");
        QTest::newRow("Adwaita, which has the symbolic icons") << "Adwaita"
                                                               << "document-edit-symbolic"
                                                               << "web-browser-symbolic";
        QTest::newRow("no theme: our own drawings as pixels") << "none"
                                                              << ""
                                                              << "";
    }
    // The theme and fallback are both set to the row's theme, so nothing outside the chosen theme
    // serves a name. The Adwaita row is skipped when that theme is not installed.
    void symbolsGoByTheirSymbolicNameWhereTheThemeHasThem() {
        QFETCH(QString, theme);
        QFETCH(QString, draftIcon);
        QFETCH(QString, browserIcon);
        // The offscreen platform knows no icon folders of its own.
        QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"),
                                                             QStandardPaths::LocateDirectory));
        QIcon::setThemeName(theme);
        QIcon::setFallbackThemeName(theme);
        if (theme == u"Adwaita" && !QIcon::hasThemeIcon(QStringLiteral("edit-copy-symbolic")))
            QSKIP("needs adwaita-icon-theme");
        MenuNode root;
        MenuNode draft = entry(QStringLiteral("u/1"), QStringLiteral("forge/web"));
        draft.symbol = QStringLiteral("pencil.and.outline");
        MenuNode open = menuButton(QStringLiteral("open"), QStringLiteral("Open in Browser"), {});
        open.symbol = QStringLiteral("safari");
        root.children << draft << open;
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        // Each item's symbol is turned into an icon by symbolIcon. The exporter then sends a
        // themed name when one exists, and PNG data otherwise.
        exporter.setIconSource([](const QString &symbol) { return symbolIcon(symbol); });
        exporter.setMenu(root);
        const DBusMenuLayoutItem layoutRoot = layout(0);
        QCOMPARE(layoutRoot.children.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QVariantMap &properties = layoutRoot.children.at(i).properties;
            const QString expected = i == 0 ? draftIcon : browserIcon;
            QCOMPARE(properties.value(QStringLiteral("icon-name")).toString(), expected);
            // Pixels only where no name serves.
            QCOMPARE(properties.contains(QStringLiteral("icon-data")), expected.isEmpty());
        }
        // Where no icon-data is sent, the byte array is empty and the image is null, so a drawn
        // image must exist exactly when no name was expected.
        const QImage drawn = QImage::fromData(
            layoutRoot.children.at(0).properties.value(QStringLiteral("icon-data")).toByteArray());
        QVERIFY(draftIcon.isEmpty() ? !drawn.isNull() : drawn.isNull());
    }

    // GetGroupProperties with a property list returns only the properties in that list, and the
    // label goes out with its underscore doubled. GetProperty returns its value wrapped in a
    // variant, and a text row reports enabled as false.
    void onlyTheAskedPropertiesAreSent() {
        MenuNode root;
        root.children << menuText(QStringLiteral("quit"), QStringLiteral("Quit_now"));
        DBusMenuExporter exporter(QDBusConnection::sessionBus(), kPath);
        exporter.setMenu(root);
        const int id = layout(0).children.first().id;
        const QDBusMessage reply =
            call(QStringLiteral("GetGroupProperties"),
                 {QVariant::fromValue(QList<int>{id}), QStringList{QStringLiteral("label")}});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QList<DBusMenuItem> items;
        reply.arguments().at(0).value<QDBusArgument>() >> items;
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().properties, (QVariantMap{{"label", QStringLiteral("Quit__now")}}));
        const QDBusMessage property =
            call(QStringLiteral("GetProperty"), {id, QStringLiteral("enabled")});
        QCOMPARE(property.arguments().value(0).value<QDBusVariant>().variant(), QVariant(false));
    }

private:
    // A depth-0 GetLayout of the root is the cheapest read; argument 0 of the reply is the layout
    // revision.
    uint layoutRevision() {
        return call(QStringLiteral("GetLayout"), {0, 0, QStringList()})
            .arguments()
            .value(0)
            .toUInt();
    }
};

QTEST_MAIN(DBusMenuExporterTest)
#include "DBusMenuExporterTest.moc"
