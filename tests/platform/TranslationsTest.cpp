#include "platform/Translations.h"
#include "platform/UiLanguages.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>

using namespace quorril;

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languagesFollowTheEnvironment_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{};
        QTest::newRow("LANG with encoding and modifier")
            << ""
            << ""
            << ""
            << "de_AT.UTF-8@euro" << QStringList{"de_AT", "de"};
        QTest::newRow("LANGUAGE lists several before the locale")
            << "pt_BR:fr"
            << ""
            << ""
            << "de_DE.UTF-8" << QStringList{"pt_BR", "pt", "fr", "de_DE", "de"};
        QTest::newRow("LC_ALL wins over LC_MESSAGES and LANG")
            << ""
            << "es_ES.UTF-8"
            << "fr_FR"
            << "de_DE" << QStringList{"es_ES", "es"};
        QTest::newRow("LC_MESSAGES wins over LANG") << ""
                                                    << ""
                                                    << "fr_CA.UTF-8"
                                                    << "de_DE" << QStringList{"fr_CA", "fr"};
        QTest::newRow("the C locale means English") << ""
                                                    << "C.UTF-8"
                                                    << ""
                                                    << "de_DE" << QStringList{"en"};
        QTest::newRow("POSIX after a listed language") << "de"
                                                       << ""
                                                       << ""
                                                       << "POSIX" << QStringList{"de", "en"};
        QTest::newRow("empty entries in LANGUAGE are skipped") << "::fr::"
                                                               << ""
                                                               << ""
                                                               << "" << QStringList{"fr"};
        QTest::newRow("a language named twice is asked once")
            << "de_DE:de"
            << ""
            << ""
            << "de_DE.UTF-8" << QStringList{"de_DE", "de"};
    }

    void languagesFollowTheEnvironment() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        const QHash<QByteArray, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        QCOMPARE(uiLanguages([&](const char *name) { return environment.value(name); }), expected);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
