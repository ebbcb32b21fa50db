// Plays the desktop's tray host over a private D-Bus session and reads the menu that
// `quorril -mockData` exports, as a panel would.
#include "FakeStatusNotifierWatcher.h"
#include "LoopbackHttpServer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fake watcher claims this name. theItemComesBackWhenThePanelRestarts drops the name and
// claims it again.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// One DBusMenu item as decoded by operator>>. A missing "enabled" or "visible" property counts as
// true.
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool isSeparator() const {
        return properties.value(QStringLiteral("type")).toString() == QLatin1String("separator");
    }
    bool isEnabled() const { return properties.value(QStringLiteral("enabled"), true).toBool(); }
    bool hasIcon() const {
        return properties.contains(QStringLiteral("icon-name")) ||
               properties.contains(QStringLiteral("icon-data"));
    }
    /// "---", "> label" for a submenu, "[d] label" for a disabled item, else the label.
    QString line() const {
        // A separator wins over everything else, and a submenu is shown as "> label" even when it
        // is disabled, so "[d] " never appears on a submenu line.
        if (isSeparator())
            return QStringLiteral("---");
        if (properties.value(QStringLiteral("children-display")) == QLatin1String("submenu"))
            return QStringLiteral("> ") + label();
        return (isEnabled() ? QString() : QStringLiteral("[d] ")) + label();
    }
};

// Decodes the GetLayout item structure: an int id, a string-to-variant map, then an array of
// variants, each wrapping another item decoded the same way.
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuNode &node) {
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuNode childNode;
        child.variant().value<QDBusArgument>() >> childNode;
        node.children.append(childNode);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

/// What a panel drawing the menu with libdbusmenu shows for a label, as seen with the real
/// library: a label holding a mnemonic ("_" before a character other than "_", once every "__"
/// is paired) loses underscores whenever GTK hides mnemonics, so it is marked as garbled; in
/// one without, "__" is one underscore.
QString panelShows(const QString &label) {
    // Walks the label one character at a time. "__" becomes one "_". A lone "_" with a character
    // after it is a mnemonic, and the label comes back prefixed "<mnemonic> ". A final "_" is
    // kept. So "ml____core" shows as "ml__core", and "config_loader" as "<mnemonic>
    // config_loader".
    QString shown;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] != QLatin1Char('_')) {
            shown += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == QLatin1Char('_')) {
            shown += QLatin1Char('_');
            ++i;
        } else if (i + 1 < label.size()) {
            return QStringLiteral("<mnemonic> ") + label;
        } else {
            shown += QLatin1Char('_');
        }
    }
    return shown;
}

/// The labels a panel shows, submenus marked "> ", separators "---".
QStringList shownLabels(const QList<MenuNode> &nodes) {
    QStringList out;
    for (const MenuNode &n : nodes) {
        if (n.isSeparator())
            out << QStringLiteral("---");
        else if (n.properties.value(QStringLiteral("children-display")) == QLatin1String("submenu"))
            out << QStringLiteral("> ") + panelShows(n.label());
        else
            out << panelShows(n.label());
    }
    return out;
}

// Server texts with underscores and ampersands; kept out of the test class for moc.
const QByteArray kGiteaAnswer =
    R"([{"number":7,"title":"Refactor config_loader & R&&D_x &",)"
    R"("html_url":"https://gitea.example.org/data_pipe/ml__core/pulls/7",)"
    R"("state":"open","created_at":"2026-02-25T00:00:00Z",)"
    R"("updated_at":"2026-03-01T12:00:00Z","user":{"login":"jane_doe"},)"
    R"("labels":[{"name":"needs_review"},{"name":"a&b"}]},)"
    R"({"number":8,"title":"snake__case__names _& <b>bold</b>",)"
    R"("html_url":"https://gitea.example.org/forge/web/pulls/8",)"
    R"("state":"open","created_at":"2026-02-20T00:00:00Z",)"
    R"("updated_at":"2026-02-21T12:00:00Z","user":{"login":"__init__"},)"
    R"("labels":[{"name":"<i>ui</i>"}]}])";

// Items whose "visible" property is false are left out.
QStringList lines(const QList<MenuNode> &nodes) {
    QStringList out;
    for (const MenuNode &n : nodes) {
        if (n.properties.value(QStringLiteral("visible"), true).toBool())
            out << n.line();
    }
    return out;
}

} // namespace

// The test functions run in order and share one tray process. It is started with -mockData at
// first. From labelsReadAsWrittenOverDBusMenu on it runs against the loopback Gitea server, and it
// runs with -mockData in German at the end. m_service and m_itemPath are replaced each time the
// tray registers again.
class TrayDBusTest : public QObject {
    Q_OBJECT

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    quorril::test::FakeStatusNotifierWatcher m_watcher;
    QProcess m_app;
    // Created only in labelsReadAsWrittenOverDBusMenu; clicksInAGtkPanelReachTheProgram reads its
    // request log afterwards.
    std::unique_ptr<quorril::test::LoopbackHttpServer> m_gitea;
    // Holds the stub browser script and the opened.log it appends to.
    QTemporaryDir m_browser;
    QString m_service;
    QString m_itemPath;
    // Stores every stderr line read from the tray so far.
    QStringList m_log;

    // Reading stderr drains it, so lines are collected in m_log and each call returns every line
    // seen since the tray started.
    QStringList appLog() {
        m_log += QString::fromUtf8(m_app.readAllStandardError())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return m_log;
    }

    // Reads one StatusNotifierItem property through org.freedesktop.DBus.Properties.Get. A failed
    // call gives an invalid QVariant. Structured values arrive as a QDBusArgument for the caller
    // to decode.
    QVariant itemProperty(const QString &name) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_service, m_itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        call << QStringLiteral("org.kde.StatusNotifierItem") << name;
        const QDBusMessage reply = m_bus.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    /// The tooltip's title and its text.
    std::pair<QString, QString> toolTip() {
        // The ToolTip value is a structure of an icon name, an array of (width, height, bytes)
        // pixmaps, a title and a text. The pixmaps are read and discarded only to reach the title.
        // A value that is not a QDBusArgument gives two empty strings.
        const QVariant value = itemProperty(QStringLiteral("ToolTip"));
        if (!value.canConvert<QDBusArgument>())
            return {};
        const QDBusArgument argument = value.value<QDBusArgument>();
        QString iconName, title, description;
        argument.beginStructure();
        argument >> iconName;
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0, height = 0;
            QByteArray data;
            argument.beginStructure();
            argument >> width >> height >> data;
            argument.endStructure();
        }
        argument.endArray();
        argument >> title >> description;
        argument.endStructure();
        return {title, description};
    }

    /// What a host reads of one submenu on its own, before it has shown it.
    MenuNode submenuLayout(const QString &menuPath, int id) {
        // Sends no AboutToShow, so the reply shows what the tray exports for this submenu before
        // it has been told that the submenu is opening.
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, menuPath,
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        call << id << -1 << QStringList();
        const QDBusMessage reply = m_bus.call(call);
        MenuNode node;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            reply.arguments().at(1).value<QDBusArgument>() >> node;
        return node;
    }

    // AboutToShow is sent for the root (id 0) before GetLayout fetches the whole tree (depth -1)
    // with all properties. A failed call gives an empty root.
    MenuNode layout(const QString &menuPath) {
        QDBusMessage aboutToShow = QDBusMessage::createMethodCall(
            m_service, menuPath, QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("AboutToShow"));
        aboutToShow << 0;
        m_bus.call(aboutToShow);
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, menuPath,
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        call << 0 << -1 << QStringList();
        const QDBusMessage reply = m_bus.call(call);
        MenuNode root;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            reply.arguments().at(1).value<QDBusArgument>() >> root;
        return root;
    }

    /// A browser that notes each address it is given, as Qt and xdg-open find one.
    void installBrowserStub(QProcessEnvironment &environment) {
        // The script appends its first argument to opened.log beside itself. It is registered two
        // ways: through the BROWSER variable, and as a desktop entry set as the default http and
        // https handler in mimeapps.list. Both files go under XDG_DATA_HOME and XDG_CONFIG_HOME
        // taken from the environment, which must already be set.
        const QString script = m_browser.filePath(QStringLiteral("browser"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n");
        file.close();
        // The owner-execute bit lets the script be run directly, both as BROWSER and from the
        // desktop entry's Exec line.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("BROWSER"), script);
        const QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
        const QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
        QVERIFY(!data.isEmpty() && !config.isEmpty());
        QDir().mkpath(data + QStringLiteral("/applications"));
        QFile entry(data + QStringLiteral("/applications/quorril-test-browser.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Browser\nExec=" + script.toUtf8() +
                    " %u\nMimeType=x-scheme-handler/https;\n");
        entry.close();
        QFile mimeApps(config + QStringLiteral("/mimeapps.list"));
        QVERIFY(mimeApps.open(QIODevice::WriteOnly));
        mimeApps.write(
            "[Default Applications]\nx-scheme-handler/https=quorril-test-browser.desktop\n"
            "x-scheme-handler/http=quorril-test-browser.desktop\n");
    }

    // Gives one line per address the stub was given, or an empty list before the stub has run.
    QStringList openedAddresses() {
        QFile log(m_browser.filePath(QStringLiteral("opened.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    /// Opens the menu in a GTK panel built on libdbusmenu and clicks `labels` through it, as a
    /// user does; what went wrong, or nothing.
    QString clickInPanel(const QString &menuPath, const QStringList &labels) {
        // Runs the libdbusmenu panel script with --click followed by the labels to click in turn.
        // The panel gets 60 s. A nonzero exit returns its stderr as the failure text, and success
        // returns an empty string.
        QProcess panel;
        panel.start(
            QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(QUORRIL_SOURCE_DIR "/tests/app/libdbusmenu_panel.py"),
                        m_service, menuPath, QStringLiteral("--click")} +
                labels);
        if (!panel.waitForFinished(60000))
            return QStringLiteral("the panel hung");
        if (panel.exitCode() != 0)
            return QString::fromUtf8(panel.readAllStandardError());
        return {};
    }

    // Searches the tray process's visible windows by name; xdotool prints one window id per match,
    // so any output means a match.
    bool windowShown(const QString &title) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--pid", QString::number(m_app.processId()),
                      "--name", title});
        search.waitForFinished(5000);
        return !search.readAllStandardOutput().trimmed().isEmpty();
    }

private Q_SLOTS:
    // The bus must be a private session bus, because the test claims the watcher name on it. The
    // tray gets the xcb platform, the browser stub and stderr logging for appLog, and it runs with
    // -mockData. Its first registration with the watcher gives the service and item path used
    // until a restart.
    void initTestCase() {
        QVERIFY2(m_bus.isConnected(), "needs a private session bus");
        QVERIFY(m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                     QDBusConnection::ExportAllContents));
        QVERIFY(m_bus.registerService(kWatcher));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        installBrowserStub(environment);
        environment.insert(QStringLiteral("QUORRIL_LOG"), QStringLiteral("stderr"));
        m_app.setProcessEnvironment(environment);
        m_app.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), {"-mockData"});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.items.isEmpty(), 20000);
        m_service = m_watcher.items.first().first;
        m_itemPath = m_watcher.items.first().second;
    }

    // Terminates the tray and kills it if it has not exited within 5 s. A tray that has already
    // quit is left alone.
    void cleanupTestCase() {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.terminate();
            if (!m_app.waitForFinished(5000))
                m_app.kill();
        }
    }

    // The Title property becomes the tooltip's heading, and the tooltip's text must match the
    // accessible description.
    void itemIsNamedAndToolTipIsTheAccessibilityLabel() {
        QCOMPARE(itemProperty(QStringLiteral("Title")).toString(), QStringLiteral("Quorril"));
        QCOMPARE(itemProperty(QStringLiteral("Id")).toString(),
                 QStringLiteral("org.quorril.Quorril"));
        QCOMPARE(itemProperty(QStringLiteral("ItemIsMenu")).toBool(), false);
        // Hosts show the title as the tooltip's heading and the text under it.
        QTRY_COMPARE_WITH_TIMEOUT(
            toolTip(),
            std::pair(QStringLiteral("Quorril"), QStringLiteral("5 pull requests awaiting review")),
            20000);
        QCOMPARE(itemProperty(QStringLiteral("IconAccessibleDesc")).toString(),
                 QStringLiteral("5 pull requests awaiting review"));
    }

    // IconPixmap is an array of (width, height, bytes). Each image must hold exactly width ×
    // height × 4 bytes, so a 22×22 image has 1936. The scan steps four bytes at a time and stops
    // at the first nonzero alpha byte. At least two sizes must be offered.
    void iconPixmapsAreWholeImages() {
        const QVariant value = itemProperty(QStringLiteral("IconPixmap"));
        QVERIFY(value.canConvert<QDBusArgument>());
        const QDBusArgument argument = value.value<QDBusArgument>();
        QList<int> widths;
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0, height = 0;
            QByteArray data;
            argument.beginStructure();
            argument >> width >> height >> data;
            argument.endStructure();
            QCOMPARE(data.size(), qsizetype(width) * height * 4);
            // Some pixel is drawn: alpha is the first byte of each big-endian ARGB pixel.
            bool drawn = false;
            for (qsizetype i = 0; i < data.size() && !drawn; i += 4)
                drawn = data[i] != 0;
            QVERIFY(drawn);
            widths << width;
        }
        argument.endArray();
        QVERIFY2(widths.size() >= 2, "hosts pick among several sizes");
    }

    /// The types (_NET_WM_WINDOW_TYPE) of the app's visible windows whose title starts with
    /// "Quorril": the list window, or a menu Qt draws itself, which carries the same title.
    QStringList quorrilWindowTypes() {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--all", "--onlyvisible", "--pid",
                      QString::number(m_app.processId()), "--name", "^(\\([0-9]+\\) )?Quorril$"});
        search.waitForFinished(5000);
        QStringList types;
        for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                        {"-id", QString::fromLatin1(id.trimmed()), "_NET_WM_WINDOW_TYPE"});
            xprop.waitForFinished(5000);
            const QString line = QString::fromUtf8(xprop.readAllStandardOutput());
            types << line.mid(line.indexOf(QLatin1String("_NET_WM_WINDOW_TYPE_")) + 20).trimmed();
        }
        return types;
    }

    // No Quorril window may exist before Activate. Afterwards there must be exactly one, of type
    // NORMAL; a menu drawn by Qt would add a second window with a different type.
    void activatingTheItemOpensTheListWindowAndNoMenu() {
        QVERIFY(quorrilWindowTypes().isEmpty());
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_service, m_itemPath, QStringLiteral("org.kde.StatusNotifierItem"),
            QStringLiteral("Activate"));
        // The two ints are the click position that Activate takes.
        call << 10 << 10;
        QCOMPARE(m_bus.call(call).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(quorrilWindowTypes(), QStringList{"NORMAL"}, 10000);
        // Once more, as a double-click sends it: the window is raised, nothing else appears.
        QCOMPARE(m_bus.call(call).type(), QDBusMessage::ReplyMessage);
        QTest::qWait(500);
        QCOMPARE(quorrilWindowTypes(), QStringList{"NORMAL"});
    }

    // The first five mock entries are listed with titles cut short and ended with an ellipsis. A
    // disabled count row comes first, and the commands follow after a separator. The layout is
    // read again until it matches, because the mock data may still be loading.
    void menuShowsTheSamplesNewestFirstAndTheCommands() {
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QVERIFY(!menuPath.isEmpty());

        const QStringList expected{
            "[d] 5 PRs awaiting review",
            "---",
            QStringLiteral(
                "> example/backend-api \u00B7 Update dependencies to latest versi\u2026"),
            QStringLiteral(
                "> example/awesome-app \u00B7 Add new authentication flow with OA\u2026"),
            QStringLiteral(
                "> example/ui-components \u00B7 Implement dark mode support for set\u2026"),
            QStringLiteral(
                "> example/awesome-app \u00B7 Fix memory leak in background refre\u2026"),
            QStringLiteral(
                "> example/testing-suite \u00B7 Add comprehensive test coverage for\u2026"),
            "---",
            "Refresh Now",
            "Settings...",
            "---",
            "Quit"};
        MenuNode root;
        QTRY_VERIFY_WITH_TIMEOUT((root = layout(menuPath), lines(root.children) == expected),
                                 20000);

        // Returns a copy of the matching top-level node, or an empty node with no properties when
        // none matches.
        const auto byLabel = [&root](const QString &label) {
            for (const MenuNode &n : root.children) {
                if (n.label() == label)
                    return n;
            }
            return MenuNode{};
        };
        // A panel would draw a shortcut hint that does nothing there.
        for (const MenuNode &node : root.children)
            QVERIFY2(!node.properties.contains(QStringLiteral("shortcut")),
                     qPrintable(node.label()));
        QVERIFY(byLabel("Refresh Now").hasIcon());
        QVERIFY(byLabel("Settings...").hasIcon());
        QVERIFY(!byLabel("Quit").hasIcon());

        // Rows 2 to 6 are the five entries, and each must already have children.
        for (int i = 2; i < 7; ++i)
            QVERIFY(!root.children.at(i).children.isEmpty());
        const MenuNode draft = root.children.at(2);
        QVERIFY(draft.hasIcon());
        // The draft entry's details are read through submenuLayout, without AboutToShow, so they
        // must be complete before any panel has opened them.
        const QStringList details = lines(submenuLayout(menuPath, draft.id).children);
        QCOMPARE(details.mid(0, 4),
                 (QStringList{"[d] by maintainer3", "[d] example/backend-api #789", "[d] Draft",
                              "[d] dependencies, maintenance"}));
        QVERIFY(details.at(4).startsWith(QStringLiteral("[d] Created ")));
        QVERIFY(details.at(5).startsWith(QStringLiteral("[d] Updated ")));
        // What a reviewer asks first, each line with its symbol.
        QCOMPARE(details.mid(6),
                 (QStringList{"[d] Requested from team Platform", "[d] Checks: running",
                              "[d] Waiting 1 day", "---", "Open in Browser", "Copy URL", "---",
                              "Snooze Until It Changes", "Snooze for a Day", "Snooze for a Week"}));
        const MenuNode filled = submenuLayout(menuPath, draft.id);
        // Rows 6 to 8 are the review request, the checks and the waiting time; each must carry an
        // icon.
        for (int i = 6; i < 9; ++i)
            QVERIFY2(filled.children.at(i).hasIcon(), qPrintable(details.at(i)));
        QVERIFY(!root.children.at(3).hasIcon());
        // Failing checks and a repeated request mark their entries.
        QVERIFY(root.children.at(4).hasIcon());
        QVERIFY(root.children.at(5).hasIcon());
        // Only the draft entry has a "[d] Draft" row.
        QVERIFY(!lines(submenuLayout(menuPath, root.children.at(3).id).children)
                     .contains(QStringLiteral("[d] Draft")));

        // A full read after AboutToShow must give the same top level, and the same details under
        // the draft entry, as the earlier reads.
        const MenuNode after = layout(menuPath);
        QCOMPARE(lines(after.children), expected);
        QCOMPARE(lines(after.children.at(2).children), details);
    }

    /// As KDE Plasma reads: the top level one deep, then each submenu one deep just before it
    /// shows it, with no AboutToShow; a submenu it finds empty it never shows.
    void everySubmenuIsCompleteForAHostThatReadsItOneLevelDeep() {
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, menuPath,
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        // Depth 1 gives the top-level items with their children left out; the loop then reads each
        // submenu one level deep, without AboutToShow.
        call << 0 << 1 << QStringList();
        MenuNode root;
        m_bus.call(call).arguments().at(1).value<QDBusArgument>() >> root;
        int submenus = 0;
        for (const MenuNode &node : root.children) {
            if (!node.line().startsWith(QStringLiteral("> ")))
                continue;
            ++submenus;
            QDBusMessage one = QDBusMessage::createMethodCall(
                m_service, menuPath, QStringLiteral("com.canonical.dbusmenu"),
                QStringLiteral("GetLayout"));
            one << node.id << 1 << QStringList();
            MenuNode submenu;
            // Each submenu must already hold "Open in Browser" when read this way; a host reading
            // it one level deep would otherwise find it empty and never show it.
            m_bus.call(one).arguments().at(1).value<QDBusArgument>() >> submenu;
            QVERIFY2(lines(submenu.children).contains(QStringLiteral("Open in Browser")),
                     qPrintable(node.label()));
            // One level deep: nothing in it opens a further submenu.
            for (const MenuNode &child : submenu.children)
                QVERIFY2(!child.line().startsWith(QStringLiteral("> ")), qPrintable(child.label()));
        }
        // The mock data gives five entries, so there are exactly five submenus.
        QCOMPARE(submenus, 5);
    }

    void launchAndMenuAppearanceAreLogged() {
        const QString appeared = QStringLiteral("[app] info: Menu bar content view appeared");
        const QString onboarding =
            QStringLiteral("[app] info: Onboarding not completed, opening onboarding window");
        QTRY_VERIFY_WITH_TIMEOUT(appLog().contains(appeared), 20000);
        const QStringList log = appLog();
        // Gives the index of the first line starting with the text, or -1 when there is none.
        const auto index = [&log](const QString &start) {
            for (qsizetype i = 0; i < log.size(); ++i) {
                if (log[i].startsWith(start))
                    return i;
            }
            return qsizetype(-1);
        };
        const qsizetype initialised = index(
            QStringLiteral("[app] default: AppState initialized with 0 accounts, demoMode: false"));
        const qsizetype timer = index(QStringLiteral("[refresh] info: Starting refresh timer"));
        const qsizetype launched =
            index(QStringLiteral("[app] default: Quorril app launching - version "));
        // The lines must appear in this order: initialisation, then the refresh timer, then the
        // launch line. If any of them is missing, its index of -1 makes one of the comparisons
        // fail.
        QVERIFY2(initialised >= 0 && initialised < timer && timer < launched,
                 qPrintable(log.join(QLatin1Char('\n'))));
        // The onboarding line must come directly after the appeared line. log.value gives an empty
        // string past the end, so a missing line fails the comparison rather than the lookup.
        QCOMPARE(log.value(log.indexOf(appeared) + 1), onboarding);
    }

    void aSettingChangedOnTheCommandLineReachesTheRunningTray() {
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        const QString header = QStringLiteral("[d] example/awesome-app");
        // The repository header only appears when grouping by repository is on, so its presence
        // shows whether the setting has reached the tray.
        QVERIFY(!lines(layout(menuPath).children).contains(header));
        QProcess command;
        command.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"),
                      {"config", "groupByRepo", "true"});
        QVERIFY(command.waitForFinished(30000));
        QCOMPARE(command.exitCode(), 0);
        // The running tray must pick up a setting written by a separate command within 3 s and log
        // which setting changed.
        QTRY_VERIFY_WITH_TIMEOUT(lines(layout(menuPath).children).contains(header), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(appLog().contains(QStringLiteral(
                                     "[app] info: Settings changed outside the app: groupByRepo")),
                                 3000);
        // Back as it was, for the tests that follow.
        command.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"),
                      {"config", "groupByRepo", "false"});
        QVERIFY(command.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!lines(layout(menuPath).children).contains(header), 3000);
    }

    void labelsReadAsWrittenOverDBusMenu() {
        // The mock tray is stopped here, because the account added below must be picked up by a
        // tray started without -mockData.
        m_app.terminate();
        QVERIFY(m_app.waitForFinished(10000));
        m_gitea = std::make_unique<quorril::test::LoopbackHttpServer>();
        quorril::test::LoopbackHttpServer &gitea = *m_gitea;
        // Later refreshes find the same two entries.
        gitea.setResponder([](const quorril::test::RecordedRequest &request) {
            return request.target.contains("/user") && !request.target.contains("issues")
                       ? quorril::test::ScriptedResponse::json(200, R"({"id":1,"login":"me"})")
                       : quorril::test::ScriptedResponse::json(200, kGiteaAnswer);
        });
        gitea.enqueue(quorril::test::ScriptedResponse::json(200, R"({"id":1,"login":"me"})"));
        gitea.enqueue(quorril::test::ScriptedResponse::json(200, "[]"));
        gitea.enqueue(quorril::test::ScriptedResponse::json(200, kGiteaAnswer));
        QProcess add;
        add.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"),
                  {"accounts", "add", "--provider", "gitea", "--name", "R&D_team", "--base-url",
                   gitea.url(QStringLiteral("/api/v1")), "--token-stdin"});
        add.write("tea-token\n");
        add.closeWriteChannel();
        // qWaitFor keeps the event loop running so the loopback server can answer the command.
        QVERIFY(QTest::qWaitFor([&] { return add.state() == QProcess::NotRunning; }, 30000));
        QVERIFY2(add.exitCode() == 0, add.readAllStandardError().constData());

        // The watcher keeps earlier registrations, so the new tray is recognised when the count
        // grows past this one.
        const qsizetype registered = m_watcher.items.size();
        m_app.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), QStringList());
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.items.size() > registered, 20000);
        m_service = m_watcher.items.last().first;
        m_itemPath = m_watcher.items.last().second;
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();

        // The expected text is what a libdbusmenu panel shows, after panelShows has decoded
        // underscores, so "ml__core" here stands for the doubled form the tray exports. Ampersands
        // and "R&&D" must pass through unchanged.
        const QString title =
            QStringLiteral("> data_pipe/ml__core \u00B7 Refactor config_loader & R&&D_x &");
        MenuNode root;
        QTRY_VERIFY_WITH_TIMEOUT(
            (root = layout(menuPath), shownLabels(root.children).contains(title)), 20000);
        QCOMPARE(
            shownLabels(root.children).mid(0, 4),
            (QStringList{"2 PRs awaiting review", "---", title,
                         QStringLiteral("> forge/web \u00B7 snake__case__names _& <b>bold</b>")}));
    }

    // The panel script opens the menu three ways and reports each opening as JSON. In each opening
    // the two entries must have at least five rows once opened. No row may carry a mnemonic or an
    // underline, and every expected text, markup-like labels included, must appear as written.
    void aPanelDrawingTheMenuWithLibdbusmenuShowsItAsWritten() {
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QProcess panel;
        panel.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUORRIL_SOURCE_DIR "/tests/app/libdbusmenu_panel.py"),
                     m_service, menuPath});
        QVERIFY(panel.waitForFinished(120000));
        const QByteArray errors = panel.readAllStandardError();
        QVERIFY2(panel.exitCode() == 0, errors.constData());
        const QJsonArray openings =
            QJsonDocument::fromJson(panel.readAllStandardOutput())["openings"].toArray();
        QCOMPARE(openings.size(), 3);
        for (qsizetype n = 0; n < openings.size(); ++n) {
            const QJsonValue opening = openings.at(n);
            const QString how = opening["how"].toString();
            // Entries made on demand are filled by the time the pointer opens them.
            const QJsonArray entries = opening["entries"].toArray();
            QCOMPARE(entries.size(), 2);
            for (const QJsonValue &entry : entries) {
                QVERIFY2(entry["after"].toInt() >= 5,
                         qPrintable(how + ": an entry stayed empty: " +
                                    QJsonDocument(entries).toJson(QJsonDocument::Compact)));
            }
            QStringList shown;
            for (const QJsonValue &row : opening["rows"].toArray()) {
                const QString text = row["text"].toString();
                shown << text;
                QVERIFY2(!row["mnemonic"].toBool(), qPrintable(how + ": mnemonic on " + text));
                QVERIFY2(!row["underlined"].toBool(), qPrintable(how + ": underline in " + text));
            }
            for (const QString &expected :
                 {QStringLiteral("data_pipe/ml__core \u00B7 Refactor config_loader & R&&D_x &"),
                  QStringLiteral("forge/web \u00B7 snake__case__names _& <b>bold</b>"),
                  QStringLiteral("by jane_doe"), QStringLiteral("data_pipe/ml__core #7"),
                  QStringLiteral("needs_review, a&b"), QStringLiteral("by __init__"),
                  QStringLiteral("<i>ui</i>"), QStringLiteral("Settings...")})
                QVERIFY2(shown.contains(expected),
                         qPrintable(how + ": no \"" + expected + "\" in " + shown.join(" | ")));
        }
    }

    /// After the panel, which must find the entries still empty when it first opens them.
    void detailsReadAsWrittenOverDBusMenu() {
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        // Details are read through submenuLayout, without AboutToShow. The first three rows of
        // each entry are its author, repository with number, and labels, and the last six rows of
        // the first entry are the browser, copy and snooze commands.
        const MenuNode root = layout(menuPath);
        QVERIFY(root.children.size() > 3);
        const QStringList details =
            shownLabels(submenuLayout(menuPath, root.children.at(2).id).children);
        QCOMPARE(details.mid(0, 3),
                 (QStringList{"by jane_doe", "data_pipe/ml__core #7", "needs_review, a&b"}));
        QCOMPARE(details.mid(details.size() - 6),
                 (QStringList{"Open in Browser", "Copy URL", "---", "Snooze Until It Changes",
                              "Snooze for a Day", "Snooze for a Week"}));
        QCOMPARE(shownLabels(submenuLayout(menuPath, root.children.at(3).id).children).mid(0, 3),
                 (QStringList{"by __init__", "forge/web #8", "<i>ui</i>"}));
    }

    void theItemComesBackWhenThePanelRestarts() {
        const qsizetype registered = m_watcher.items.size();
        // Dropping the watcher name makes the tray log that it has fallen back to the XEmbed tray.
        // Claiming the name again must bring a new registration under the same service name.
        QVERIFY(m_bus.unregisterService(kWatcher));
        QTRY_VERIFY_WITH_TIMEOUT(
            appLog().contains(
                QStringLiteral("[app] info: No StatusNotifierItem host, using the XEmbed tray")),
            10000);
        QVERIFY(m_bus.registerService(kWatcher));
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.items.size() > registered, 10000);
        QCOMPARE(m_watcher.items.last().first, m_service);
    }

    /// Xfce's panel, waybar and most GTK panels send clicks as EventGroup.
    void clicksInAGtkPanelReachTheProgram() {
        // Without xdotool the Settings window cannot be found, so the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool");
        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QString failure;

        // Refresh Now counts as reaching the program when the loopback server has received more
        // requests than before the click.
        const qsizetype asked = m_gitea->requests().size();
        QVERIFY2((failure = clickInPanel(menuPath, {"Refresh Now"})).isEmpty(),
                 qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(m_gitea->requests().size() > asked, 10000);

        const QString entry = QStringLiteral("data_pipe/ml__core");
        QVERIFY2((failure = clickInPanel(menuPath, {entry, "Open in Browser"})).isEmpty(),
                 qPrintable(failure));
        QTRY_COMPARE_WITH_TIMEOUT(
            openedAddresses(), QStringList{"https://gitea.example.org/data_pipe/ml__core/pulls/7"},
            10000);

        // The forge/web entry is snoozed from the panel. The Snoozed section must appear, and the
        // entry row must leave the top level.
        QVERIFY2((failure = clickInPanel(menuPath, {"forge/web", "Snooze for a Day"})).isEmpty(),
                 qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(
            lines(layout(menuPath).children).contains(QStringLiteral("> Snoozed (1)")), 10000);
        QVERIFY(
            !shownLabels(layout(menuPath).children)
                 .contains(QStringLiteral("> forge/web \u00B7 snake__case__names _& <b>bold</b>")));

        QVERIFY2((failure = clickInPanel(menuPath, {"Snoozed (1)", "Wake Up"})).isEmpty(),
                 qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(
            !lines(layout(menuPath).children).contains(QStringLiteral("> Snoozed (1)")), 10000);

        QVERIFY2((failure = clickInPanel(menuPath, {"Settings..."})).isEmpty(),
                 qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Settings")), 10000);

        // The window's opening refreshes; Quit comes once that is done.
        const auto refreshing = [this] {
            QDBusMessage get = QDBusMessage::createMethodCall(
                QStringLiteral("org.quorril.Quorril"), QStringLiteral("/org/quorril/Quorril"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << QStringLiteral("org.quorril.Quorril1") << QStringLiteral("Refreshing");
            const QDBusMessage reply = m_bus.call(get);
            return reply.type() != QDBusMessage::ReplyMessage ||
                   reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!refreshing(), 10000);
        QVERIFY2((failure = clickInPanel(menuPath, {"Quit"})).isEmpty(), qPrintable(failure));
        QVERIFY(m_app.waitForFinished(10000));
        // On failure, the last 30 log lines are shown; qMax keeps the start index at zero or above
        // when the log is shorter.
        QVERIFY2(m_app.exitStatus() == QProcess::NormalExit && m_app.exitCode() == 0,
                 qPrintable(appLog().mid(qMax(0, appLog().size() - 30)).join(u'\n')));
    }

    // Last: it replaces the English tray with one started in German.
    void theTrayAndTheCommandLineSpeakTheUsersLanguage() {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.terminate();
            QVERIFY(m_app.waitForFinished(10000));
        }
        const qsizetype registered = m_watcher.items.size();
        // The tray's own environment is reused, with its browser stub, platform and logging, and
        // only LANGUAGE=de is added; the commands below use it too.
        QProcessEnvironment environment = m_app.processEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        m_app.setProcessEnvironment(environment);
        m_app.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), {"-mockData"});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher.items.size() > registered, 20000);
        m_service = m_watcher.items.last().first;
        m_itemPath = m_watcher.items.last().second;

        const QString menuPath =
            itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QStringList top;
        // German mock data gives 12 rows, as the English menu does. Rows 8 to 11 are the commands:
        // refresh, settings, a separator and quit.
        QTRY_VERIFY_WITH_TIMEOUT((top = lines(layout(menuPath).children), top.size() == 12), 20000);
        QCOMPARE(top.first(), QStringLiteral("[d] 5 PRs warten auf Review"));
        QCOMPARE(top.mid(8),
                 (QStringList{"Jetzt aktualisieren", "Einstellungen...", "---", "Beenden"}));
        QTRY_COMPARE_WITH_TIMEOUT(toolTip().second,
                                  QStringLiteral("5 Pull Requests warten auf Review"), 20000);

        // stdout and stderr are joined into one string, because the expected status text and error
        // text may arrive on either stream.
        const auto run = [&environment](const QStringList &arguments) {
            QProcess command;
            command.setProcessEnvironment(environment);
            command.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
            command.waitForFinished(30000);
            return std::pair{command.exitCode(), QString::fromUtf8(command.readAllStandardOutput() +
                                                                   command.readAllStandardError())};
        };
        const auto [statusCode, status] = run({"status"});
        QCOMPARE(statusCode, 0);
        QCOMPARE(status.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("5 Pull Requests warten auf Review"));
        // Removing an account that does not exist must fail with a German message that names the
        // missing id or name.
        const auto [removeCode, remove] = run({"accounts", "remove", "nobody"});
        QVERIFY(removeCode != 0);
        QVERIFY2(remove.contains(QStringLiteral("kein Konto mit der ID oder dem Namen 'nobody'")),
                 qPrintable(remove));
    }
};

QTEST_GUILESS_MAIN(TrayDBusTest)
#include "TrayDBusTest.moc"
