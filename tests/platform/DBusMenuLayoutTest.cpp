/*
 * Tests the pure functions that turn menu facts into dbusmenu properties and labels, with no bus
 * involved. Two helpers model how hosts display a label that is sent on the wire, so each label
 * row checks a full round trip: the text is encoded for a host's style, and what that host would
 * show must be the text again. Further tests cover property filtering, symbolic icon names, and
 * telling hosts apart by process name.
 */
#include "platform/DBusMenuLayout.h"
#include "views/menubar/MenuLabel.h"

#include <QTest>

using namespace quorril;

namespace {

/// What libdbusmenu-gtk3 shows for a label, as seen with the real library: a label with a
/// mnemonic ("_" before a character other than "_", once every "__" is paired) goes through
/// GTK's mnemonic parsing, which eats underscores whenever the menu hides its mnemonics, so it
/// is never shown as written; one without is plain text in which "__" is one underscore.
std::optional<QString> libdbusmenuShows(const QString &wire) {
    // Scans left to right. "__" becomes one "_", and a final lone "_" stays. For example,
    // "config__loader" shows as "config_loader". A single "_" before any other character returns
    // nullopt, which can never equal the expected text.
    QString shown;
    for (qsizetype i = 0; i < wire.size(); ++i) {
        if (wire[i] != u'_') {
            shown += wire[i];
        } else if (i + 1 < wire.size() && wire[i + 1] == u'_') {
            shown += u'_';
            ++i;
        } else if (i + 1 < wire.size()) {
            return std::nullopt;
        } else {
            shown += u'_';
        }
    }
    return shown;
}

/// What GNOME Shell's AppIndicator extension shows: it deletes the first "_" that precedes a
/// character other than "_", and nothing else.
QString gnomeShellShows(const QString &wire) {
    // Deletes only the first "_" whose next character is not "_", and deletes nothing else. For
    // example, "_x_y" shows as "x_y", and "a__b" shows as "a_b", because the second underscore of
    // the pair is the one that precedes "b".
    for (qsizetype i = 0; i + 1 < wire.size(); ++i) {
        if (wire[i] == u'_' && wire[i + 1] != u'_')
            return wire.left(i) + wire.mid(i + 1);
    }
    return wire;
}

} // namespace

class DBusMenuLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a text with its underscoreMnemonics wire form: every "_" is doubled, so "___"
    // goes out as six underscores, while ampersands, markup and direction marks pass through
    // unchanged.
    void labelsReadAsWrittenOnEveryHost_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wire");

        QTest::newRow("plain text is sent as it is") << "Refresh Now"
                                                     << "Refresh Now";
        QTest::newRow("an underscore is doubled") << "Refactor config_loader"
                                                  << "Refactor config__loader";
        QTest::newRow("double underscores are doubled again") << "snake__case__names"
                                                              << "snake____case____names";
        QTest::newRow("a leading underscore") << "_private helpers"
                                              << "__private helpers";
        QTest::newRow("a trailing underscore") << "trailing_"
                                               << "trailing__";
        QTest::newRow("underscores alone") << "___"
                                           << "______";
        QTest::newRow("ampersands are no mnemonic") << "R&D & co &"
                                                    << "R&D & co &";
        QTest::newRow("markup and entities stay text")
            << "forge/web \u00B7 snake__case__names _& <b>bold</b> &amp; tags"
            << "forge/web \u00B7 snake____case____names __& <b>bold</b> &amp; tags";
        QTest::newRow("right-to-left marks pass through") << "\u200F\u05E9\u05DC\u05D5\u05DD_x"
                                                          << "\u200F\u05E9\u05DC\u05D5\u05DD__x";
        QTest::newRow("empty text") << ""
                                    << "";
    }
    // One wire form must read back as the text on libdbusmenu, and the GNOME Shell form must read
    // back as the text on that host.
    void labelsReadAsWrittenOnEveryHost() {
        QFETCH(QString, text);
        QFETCH(QString, wire);
        QCOMPARE(dbusMenuLabel(text, DBusMenuLabelStyle::underscoreMnemonics), wire);
        QCOMPARE(libdbusmenuShows(wire), std::optional<QString>(text));
        QCOMPARE(gnomeShellShows(dbusMenuLabel(text, DBusMenuLabelStyle::gnomeShell)), text);
    }

    // Each row lists only the properties expected to be sent. Rows that show a value at its
    // default, such as enabled or visible set to true, leave that key out. A separator carries
    // nothing but its type, and icon-data appears only when there is no icon name.
    void itemProperties_data() {
        QTest::addColumn<DBusMenuItemFacts>("facts");
        QTest::addColumn<DBusMenuLabelStyle>("style");
        QTest::addColumn<QVariantMap>("expected");

        const auto u = DBusMenuLabelStyle::underscoreMnemonics;
        const auto g = DBusMenuLabelStyle::gnomeShell;
        DBusMenuItemFacts separator;
        separator.separator = true;
        QTest::newRow("a separator is only its type")
            << separator << u << QVariantMap{{"type", "separator"}};

        DBusMenuItemFacts text;
        text.text = QStringLiteral("by jane_doe");
        text.enabled = false;
        QTest::newRow("a disabled text row")
            << text << u << QVariantMap{{"label", "by jane__doe"}, {"enabled", false}};

        DBusMenuItemFacts hidden;
        hidden.text = QStringLiteral("Retry");
        hidden.visible = false;
        QTest::newRow("a hidden row")
            << hidden << u << QVariantMap{{"label", "Retry"}, {"visible", false}};

        DBusMenuItemFacts command;
        command.text = QStringLiteral("Refresh Now");
        command.iconName = QStringLiteral("view-refresh-symbolic");
        command.iconPng = QByteArrayLiteral("png");
        QTest::newRow("a command with a themed icon")
            << command << u
            << QVariantMap{{"label", "Refresh Now"}, {"icon-name", "view-refresh-symbolic"}};

        DBusMenuItemFacts pixels;
        pixels.text = QStringLiteral("Copy URL");
        pixels.iconPng = QByteArrayLiteral("png");
        QTest::newRow("pixels where the icon has no themed name")
            << pixels << u
            << QVariantMap{{"label", "Copy URL"}, {"icon-data", QByteArrayLiteral("png")}};

        DBusMenuItemFacts draft;
        draft.text = QStringLiteral("forge/web \u00B7 R&D_x");
        draft.hasSubmenu = true;
        draft.iconName = QStringLiteral("document-edit-symbolic");
        draft.iconStandIn = QStringLiteral("Draft");
        QTest::newRow("a draft entry where submenu rows keep their icon")
            << draft << u
            << QVariantMap{{"label", "forge/web \u00B7 R&D__x"},
                           {"icon-name", "document-edit-symbolic"},
                           {"children-display", "submenu"}};
        QTest::newRow("a draft entry on GNOME Shell, which drops that icon")
            << draft << g
            << QVariantMap{{"label", "_[Draft] forge/web \u00B7 R&D_x"},
                           {"icon-name", "document-edit-symbolic"},
                           {"children-display", "submenu"}};
        DBusMenuItemFacts entry = draft;
        entry.iconStandIn.clear();
        entry.iconName.clear();
        QTest::newRow("any other entry on GNOME Shell")
            << entry << g
            << QVariantMap{{"label", "_forge/web \u00B7 R&D_x"}, {"children-display", "submenu"}};
    }
    // The key lists are compared first, so an extra property fails the test, and then each value
    // is checked.
    void itemProperties() {
        QFETCH(DBusMenuItemFacts, facts);
        QFETCH(DBusMenuLabelStyle, style);
        QFETCH(QVariantMap, expected);
        const QVariantMap properties = dbusMenuProperties(facts, style);
        QCOMPARE(properties.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(properties.value(it.key()), it.value());
    }

    // An empty list of names selects every property. Names that are not present, such as icon-name
    // here, are ignored.
    void askedForPropertiesOnly() {
        const QVariantMap all{{"label", "Quit"}, {"enabled", false}};
        QCOMPARE(selectProperties(all, {}), all);
        QCOMPARE(selectProperties(all, {"enabled", "icon-name"}),
                 (QVariantMap{{"enabled", false}}));
    }

    // A name without the suffix gains "-symbolic", a name that already has it stays as it is, the
    // browser maps to a name of its own, and an empty name stays empty.
    void symbolicNames_data() {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QString>("symbolic");
        QTest::newRow("a plain name gains the suffix") << "document-edit"
                                                       << "document-edit-symbolic";
        QTest::newRow("a symbolic name stays") << "emblem-ok-symbolic"
                                               << "emblem-ok-symbolic";
        QTest::newRow("the browser's own symbolic name") << "internet-web-browser"
                                                         << "web-browser-symbolic";
        QTest::newRow("no name, no symbolic name") << ""
                                                   << "";
    }
    void symbolicNames() {
        QFETCH(QString, themeName);
        QFETCH(QString, symbolic);
        QCOMPARE(symbolicIconName(themeName), symbolic);
    }

    // The process names kded5 and plasmashell count as hosts that fill submenus late; the other
    // two names do not.
    void kdeIsToldApartByTheWatchersProcess() {
        QVERIFY(hostFillsSubmenusLate(u"kded5"));
        QVERIFY(hostFillsSubmenusLate(u"plasmashell"));
        QVERIFY(!hostFillsSubmenusLate(u"xfce4-panel"));
        QVERIFY(!hostFillsSubmenusLate(u"gnome-shell"));
    }

    // Only the exact process name gnome-shell selects the GNOME Shell style; a longer name that
    // merely starts with it, and an empty name, do not.
    void gnomeShellIsToldApartByItsProcessName() {
        QCOMPARE(dbusMenuLabelStyle(u"gnome-shell"), DBusMenuLabelStyle::gnomeShell);
        QCOMPARE(dbusMenuLabelStyle(u"xfce4-panel"), DBusMenuLabelStyle::underscoreMnemonics);
        QCOMPARE(dbusMenuLabelStyle(u"gnome-shell-calendar-server"),
                 DBusMenuLabelStyle::underscoreMnemonics);
        QCOMPARE(dbusMenuLabelStyle(u""), DBusMenuLabelStyle::underscoreMnemonics);
    }
};

// Lets QTest columns and QFETCH carry DBusMenuItemFacts.
Q_DECLARE_METATYPE(quorril::DBusMenuItemFacts)

QTEST_GUILESS_MAIN(DBusMenuLayoutTest)
#include "DBusMenuLayoutTest.moc"
