// The exported menu as a host reads it over a real session bus, from a second connection.
#include "platform/DBusMenuExporter.h"
#include "views/Symbols.h"

#include <QAction>
#include <QDBusMessage>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorril;

namespace {

const QString kPath = QStringLiteral("/MenuBar");

QStringList labels(const DBusMenuLayoutItem &item) {
    QStringList out;
    for (const DBusMenuLayoutItem &child : item.children)
        out << child.properties.value(QStringLiteral("label")).toString();
    return out;
}

} // namespace

class DBusMenuExporterTest : public QObject {
    Q_OBJECT

    QDBusConnection m_host =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));

    QDBusMessage call(const QString &method, const QVariantList &arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), kPath,
                                           QStringLiteral("com.canonical.dbusmenu"), method);
        message.setArguments(arguments);
        return m_host.call(message, QDBus::BlockWithGui);
    }

    DBusMenuLayoutItem layout(int parent, int depth = -1) {
        const QDBusMessage reply =
            call(QStringLiteral("GetLayout"), {parent, depth, QStringList()});
        DBusMenuLayoutItem item;
        if (reply.type() == QDBusMessage::ReplyMessage)
            reply.arguments().at(1).value<QDBusArgument>() >> item;
        return item;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_host.isConnected(), "needs a session bus"); }

    void aSubmenuFilledOnlyWhenShownIsFilledForTheHost_data() {
        QTest::addColumn<QString>("ask");
        QTest::newRow("the host announces it with AboutToShow") << "AboutToShow";
        QTest::newRow("the host announces it with AboutToShowGroup") << "AboutToShowGroup";
        QTest::newRow("the host reads the submenu's layout straight away") << "GetLayout";
        QTest::newRow("the host opens the menu that holds it") << "AboutToShow of the menu";
    }
    void aSubmenuFilledOnlyWhenShownIsFilledForTheHost() {
        QFETCH(QString, ask);
        QMenu menu;
        auto *submenu = new QMenu(QStringLiteral("repo_a"), &menu);
        menu.addMenu(submenu);
        int fills = 0;
        connect(submenu, &QMenu::aboutToShow, submenu, [submenu, &fills] {
            ++fills;
            submenu->clear();
            submenu->addAction(QStringLiteral("by jane_doe"))->setEnabled(false);
        });
        DBusMenuExporter exporter(&menu, QDBusConnection::sessionBus(), kPath);
        QVERIFY(exporter.isExported());

        const DBusMenuLayoutItem before = layout(0);
        QCOMPARE(labels(before), QStringList{"repo__a"});
        const DBusMenuLayoutItem &entry = before.children.first();
        // The host draws the arrow of a submenu that is still empty.
        QCOMPARE(entry.properties.value("children-display"), QVariant("submenu"));
        QVERIFY(entry.children.isEmpty());
        QCOMPARE(fills, 0);

        if (ask == u"AboutToShow") {
            const QDBusMessage shown = call(ask, {entry.id});
            QCOMPARE(shown.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(shown.arguments().value(0).toBool(), true);
        } else if (ask == u"AboutToShow of the menu") {
            QCOMPARE(call(QStringLiteral("AboutToShow"), {0}).type(), QDBusMessage::ReplyMessage);
        } else if (ask == u"AboutToShowGroup") {
            const QDBusMessage shown = call(ask, {QVariant::fromValue(QList<int>{entry.id})});
            QCOMPARE(shown.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(qdbus_cast<QList<int>>(shown.arguments().value(0)), QList<int>{entry.id});
        }
        const DBusMenuLayoutItem filled = layout(entry.id);
        QCOMPARE(labels(filled), QStringList{"by jane__doe"});
        QCOMPARE(filled.children.first().properties.value("enabled"), QVariant(false));
        QCOMPARE(labels(layout(0).children.first()), QStringList{"by jane__doe"});
        QCOMPARE(fills, 1);
    }

    void aClickRunsTheActionOnceAndAStaleIdIsAnError() {
        QMenu menu;
        QAction *refresh = menu.addAction(QStringLiteral("Refresh && Retry"));
        QAction *disabled = menu.addAction(QStringLiteral("Loading"));
        disabled->setEnabled(false);
        QSignalSpy triggered(refresh, &QAction::triggered);
        QSignalSpy disabledTriggered(disabled, &QAction::triggered);
        DBusMenuExporter exporter(&menu, QDBusConnection::sessionBus(), kPath);

        const DBusMenuLayoutItem root = layout(0);
        QCOMPARE(labels(root), (QStringList{"Refresh & Retry", "Loading"}));
        const int refreshId = root.children.at(0).id;
        const int disabledId = root.children.at(1).id;
        QCOMPARE(call(QStringLiteral("Event"), {refreshId, QStringLiteral("clicked"),
                                                QVariant::fromValue(QDBusVariant(0)), 0u})
                     .type(),
                 QDBusMessage::ReplyMessage);
        call(QStringLiteral("Event"),
             {disabledId, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        QTRY_COMPARE(triggered.size(), 1);
        QTest::qWait(50);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(disabledTriggered.size(), 0);

        delete refresh;
        QCOMPARE(call(QStringLiteral("Event"), {refreshId, QStringLiteral("clicked"),
                                                QVariant::fromValue(QDBusVariant(0)), 0u})
                     .type(),
                 QDBusMessage::ErrorMessage);
        QCOMPARE(call(QStringLiteral("GetLayout"), {refreshId, -1, QStringList()}).type(),
                 QDBusMessage::ErrorMessage);
    }

    void aChangedMenuIsAnnouncedOnceWithANewRevision() {
        QMenu menu;
        menu.addAction(QStringLiteral("Quit"));
        DBusMenuExporter exporter(&menu, QDBusConnection::sessionBus(), kPath);
        QSignalSpy updated(&exporter, &DBusMenuExporter::LayoutUpdated);
        const uint before =
            call(QStringLiteral("GetLayout"), {0, -1, QStringList()}).arguments().value(0).toUInt();
        menu.clear();
        menu.addAction(QStringLiteral("Settings..."));
        menu.addSeparator();
        QTRY_COMPARE(updated.size(), 1);
        QTest::qWait(20);
        QCOMPARE(updated.size(), 1);
        QVERIFY(updated.first().at(0).toUInt() > before);
        const DBusMenuLayoutItem root = layout(0);
        QCOMPARE(labels(root).first(), QStringLiteral("Settings..."));
        QCOMPARE(root.children.at(1).properties,
                 (QVariantMap{{"type", QStringLiteral("separator")}}));
    }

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
        QVERIFY2(theme != u"Adwaita" || QIcon::hasThemeIcon(QStringLiteral("edit-copy-symbolic")),
                 "needs adwaita-icon-theme");
        QMenu menu;
        auto *entry = new QMenu(QStringLiteral("forge/web"), &menu);
        entry->setIcon(symbolIcon(u"pencil.and.outline"));
        menu.addMenu(entry);
        menu.addAction(symbolIcon(u"safari"), QStringLiteral("Open in Browser"));
        DBusMenuExporter exporter(&menu, QDBusConnection::sessionBus(), kPath);
        const DBusMenuLayoutItem root = layout(0);
        QCOMPARE(root.children.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QVariantMap &properties = root.children.at(i).properties;
            const QString expected = i == 0 ? draftIcon : browserIcon;
            QCOMPARE(properties.value(QStringLiteral("icon-name")).toString(), expected);
            // Pixels only where no name serves.
            QCOMPARE(properties.contains(QStringLiteral("icon-data")), expected.isEmpty());
        }
        const QImage drawn = QImage::fromData(
            root.children.at(0).properties.value(QStringLiteral("icon-data")).toByteArray());
        QVERIFY(draftIcon.isEmpty() ? !drawn.isNull() : drawn.isNull());
    }

    void onlyTheAskedPropertiesAreSent() {
        QMenu menu;
        QAction *quit = menu.addAction(QStringLiteral("Quit_now"));
        quit->setEnabled(false);
        DBusMenuExporter exporter(&menu, QDBusConnection::sessionBus(), kPath);
        const int id = layout(0).children.first().id;
        const QDBusMessage reply =
            call(QStringLiteral("GetGroupProperties"),
                 {QVariant::fromValue(QList<int>{id}), QStringList{QStringLiteral("label")}});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        DBusMenuItemList items;
        reply.arguments().at(0).value<QDBusArgument>() >> items;
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().properties, (QVariantMap{{"label", QStringLiteral("Quit__now")}}));
        const QDBusMessage property =
            call(QStringLiteral("GetProperty"), {id, QStringLiteral("enabled")});
        QCOMPARE(property.arguments().value(0).value<QDBusVariant>().variant(), QVariant(false));
    }
};

QTEST_MAIN(DBusMenuExporterTest)
#include "DBusMenuExporterTest.moc"
