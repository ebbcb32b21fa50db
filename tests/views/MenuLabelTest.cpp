#include "views/menubar/MenuLabel.h"

#include <QTest>

using namespace quorril;

namespace {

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
        QTest::addColumn<QString>("drawn");

        QTest::newRow("plain text is untouched") << "Refresh Now"
                                                 << "Refresh Now";
        QTest::newRow("underscores are untouched") << "Refactor config_loader"
                                                   << "Refactor config_loader";
        QTest::newRow("a double underscore is untouched") << "__init__ cleanup"
                                                          << "__init__ cleanup";
        QTest::newRow("an ampersand is doubled") << "Fix login & logout"
                                                 << "Fix login && logout";
        QTest::newRow("every ampersand is doubled") << "a && b & c"
                                                    << "a &&&& b && c";
        QTest::newRow("a trailing ampersand") << "Tom &"
                                              << "Tom &&";
        QTest::newRow("a lone ampersand") << "&"
                                          << "&&";
        QTest::newRow("underscores and ampersands together") << "data_pipeline · R&D_ops &"
                                                             << "data_pipeline · R&&D_ops &&";
        QTest::newRow("empty text") << ""
                                    << "";
    }
    void labelsReadAsWritten() {
        QFETCH(QString, text);
        QFETCH(QString, drawn);
        QCOMPARE(menuLabel(text), drawn);
        QCOMPARE(qtMenuShows(drawn), text);
    }
};

QTEST_GUILESS_MAIN(MenuLabelTest)
#include "MenuLabelTest.moc"
