#include "views/menubar/MenuLabel.h"

#include <QTest>

using namespace quorril;

namespace {

/// What Qt 6.4 sends as an exported item's label: its first "&" that is not the last character
/// becomes "_".
QString qtExportedLabel(const QString &text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at == text.size() - 1)
        return text;
    QString wire = text;
    wire[at] = QLatin1Char('_');
    return wire;
}

/// What a DBusMenu panel shows for a label: "__" is one underscore, the first other "_" marks
/// the next character as mnemonic and is not shown, later ones are dropped.
QString panelShows(const QString &wire) {
    QString shown;
    bool mnemonic = false;
    for (qsizetype i = 0; i < wire.size(); ++i) {
        if (wire[i] != QLatin1Char('_')) {
            shown += wire[i];
        } else if (i + 1 < wire.size() && wire[i + 1] == QLatin1Char('_')) {
            shown += QLatin1Char('_');
            ++i;
        } else if (!mnemonic && i + 1 < wire.size()) {
            mnemonic = true;
        }
    }
    return shown;
}

/// What GNOME Shell's AppIndicator extension shows: it deletes the first "_" that precedes a
/// character other than "_", and nothing else.
QString gnomeShellShows(const QString &wire) {
    for (qsizetype i = 0; i + 1 < wire.size(); ++i) {
        if (wire[i] == QLatin1Char('_') && wire[i + 1] != QLatin1Char('_'))
            return wire.left(i) + wire.mid(i + 1);
    }
    return wire;
}

/// What a menu Qt draws shows: "&&" is one ampersand, a single "&" marks a mnemonic.
QString qtMenuShows(const QString &text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

class MenuLabelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelsReadAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("drawn");

        QTest::newRow("plain text is untouched") << "Refresh Now"
                                                 << "Refresh Now"
                                                 << "Refresh Now";
        QTest::newRow("an underscore is doubled for the panel") << "Refactor config_loader"
                                                                << "Refactor config__loader"
                                                                << "Refactor config_loader";
        QTest::newRow("a double underscore is doubled twice") << "__init__ cleanup"
                                                              << "____init____ cleanup"
                                                              << "__init__ cleanup";
        QTest::newRow("an ampersand becomes a mnemonic on itself") << "Fix login & logout"
                                                                   << "Fix login && logout"
                                                                   << "Fix login && logout";
        QTest::newRow("only the first ampersand is doubled for the panel") << "a && b & c"
                                                                           << "a &&& b & c"
                                                                           << "a &&&& b && c";
        QTest::newRow("a trailing ampersand") << "Tom &"
                                              << "Tom &&"
                                              << "Tom &&";
        QTest::newRow("a lone ampersand") << "&"
                                          << "&&"
                                          << "&&";
        QTest::newRow("underscores and ampersands together") << "data_pipeline · R&D_ops &"
                                                             << "data__pipeline · R&&D__ops &"
                                                             << "data_pipeline · R&&D_ops &&";
        QTest::newRow("empty text") << ""
                                    << ""
                                    << "";
    }
    void labelsReadAsWritten() {
        QFETCH(QString, text);
        QFETCH(QString, exported);
        QFETCH(QString, drawn);
        QCOMPARE(menuLabel(text, MenuDialect::exportedOverDBus), exported);
        QCOMPARE(menuLabel(text, MenuDialect::drawnByQt), drawn);
        QCOMPARE(panelShows(qtExportedLabel(exported)), text);
        QCOMPARE(qtMenuShows(drawn), text);
        QCOMPARE(
            gnomeShellShows(qtExportedLabel(menuLabel(text, MenuDialect::exportedToGnomeShell))),
            text);
    }

    void gnomeShellIsToldApartByItsProcessName() {
        QCOMPARE(exportedMenuDialect(u"gnome-shell"), MenuDialect::exportedToGnomeShell);
        QCOMPARE(exportedMenuDialect(u"plasmashell"), MenuDialect::exportedOverDBus);
        QCOMPARE(exportedMenuDialect(u"gnome-shell-calendar-server"),
                 MenuDialect::exportedOverDBus);
        QCOMPARE(exportedMenuDialect(u""), MenuDialect::exportedOverDBus);
    }
};

QTEST_GUILESS_MAIN(MenuLabelTest)
#include "MenuLabelTest.moc"
