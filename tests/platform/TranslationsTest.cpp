/*
 * Checks how the UI language list is derived from the locale variables, and how the installed
 * catalogues answer plain and plural lookups. uiLanguages reads variables through a lookup
 * function, not the process environment, so the table rows inject values through a hash.
 * installTranslations returns the language it actually chose. Each test that installs one resets
 * to an empty list afterwards, so later rows and functions see English again; the singular test
 * relies on English being active without any install.
 */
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
        // With nothing set, the list is empty; no default language is added at this stage.
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{};
        // The encoding after the dot and the modifier after the at sign are dropped, and the bare
        // language follows the regional one.
        QTest::newRow("LANG with encoding and modifier")
            << ""
            << ""
            << ""
            << "de_AT.UTF-8@euro" << QStringList{"de_AT", "de"};
        // LANGUAGE entries come first, in order, each followed by its base language; the locale
        // from LANG comes after them.
        QTest::newRow("LANGUAGE lists several before the locale")
            << "pt_BR:fr"
            << ""
            << ""
            << "de_DE.UTF-8" << QStringList{"pt_BR", "pt", "fr", "de_DE", "de"};
        // Only the highest-priority locale variable counts: LC_ALL hides both LC_MESSAGES and LANG
        // here.
        QTest::newRow("LC_ALL wins over LC_MESSAGES and LANG")
            << ""
            << "es_ES.UTF-8"
            << "fr_FR"
            << "de_DE" << QStringList{"es_ES", "es"};
        QTest::newRow("LC_MESSAGES wins over LANG") << ""
                                                    << ""
                                                    << "fr_CA.UTF-8"
                                                    << "de_DE" << QStringList{"fr_CA", "fr"};
        // The C locale, whatever its encoding, stands for English; LANG's German is not consulted
        // because LC_ALL is set.
        QTest::newRow("the C locale means English") << ""
                                                    << "C.UTF-8"
                                                    << ""
                                                    << "de_DE" << QStringList{"en"};
        // POSIX is treated like C, and its English is appended after the languages LANGUAGE lists.
        QTest::newRow("POSIX after a listed language") << "de"
                                                       << ""
                                                       << ""
                                                       << "POSIX" << QStringList{"de", "en"};
        // Runs of colons at either end or in the middle yield no empty names.
        QTest::newRow("empty entries in LANGUAGE are skipped") << "::fr::"
                                                               << ""
                                                               << ""
                                                               << "" << QStringList{"fr"};
        // de arises both as de_DE's base and as its own entry, yet it appears once, at its first
        // place.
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
        // Empty strings stand for unset variables; the lookup also returns an empty string for any
        // name missing from the hash.
        const QHash<QByteArray, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        QCOMPARE(uiLanguages([&](const char *name) { return environment.value(name); }), expected);
    }

    // Nothing installed by hand: English gets its singular from the plural file at start.
    void englishHasItsSingularsFromTheStart() {
        // No disambiguation, and a count of 1 selects the English singular form, with no
        // installTranslations call made.
        QCOMPARE(QCoreApplication::translate("StatusBlock", "%n PRs awaiting review", nullptr, 1),
                 QStringLiteral("1 PR awaiting review"));
        QCOMPARE(QCoreApplication::translate("StatusBlock", "%n PRs awaiting review", nullptr, 2),
                 QStringLiteral("2 PRs awaiting review"));
    }

    void eachLanguageHasItsPluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pullRequests");
        QTest::addColumn<QString>("newRequests");
        // For English, the tray text keeps its source wording even at one, while the notification
        // text has a singular of its own.
        QTest::newRow("English, one") << "en" << 1 << "1 pull requests awaiting review"
                                      << "1 new review request";
        QTest::newRow("English, two") << "en" << 2 << "2 pull requests awaiting review"
                                      << "2 new review requests";
        QTest::newRow("German, one") << "de" << 1 << "1 Pull Request wartet auf Review"
                                     << "1 neue Review-Anfrage";
        QTest::newRow("German, two") << "de" << 2 << "2 Pull Requests warten auf Review"
                                     << "2 neue Review-Anfragen";
        QTest::newRow("French, one") << "fr" << 1 << "1 demande de tirage en attente de revue"
                                     << "1 nouvelle demande de revue";
        QTest::newRow("French, two") << "fr" << 2 << "2 demandes de tirage en attente de revue"
                                     << "2 nouvelles demandes de revue";
        QTest::newRow("Spanish, one")
            << "es" << 1 << "1 solicitud de incorporación de cambios pendiente de revisión"
            << "1 nueva solicitud de revisión";
        QTest::newRow("Spanish, two")
            << "es" << 2 << "2 solicitudes de incorporación de cambios pendientes de revisión"
            << "2 nuevas solicitudes de revisión";
        QTest::newRow("Brazilian Portuguese, one")
            << "pt_BR" << 1 << "1 solicitação de pull aguardando revisão"
            << "1 nova solicitação de revisão";
        QTest::newRow("Brazilian Portuguese, two")
            << "pt_BR" << 2 << "2 solicitações de pull aguardando revisão"
            << "2 novas solicitações de revisão";
    }
    void eachLanguageHasItsPluralForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, pullRequests);
        QFETCH(QString, newRequests);
        // installTranslations returns the language it settled on, so equality shows a catalogue
        // was found for each row's language.
        QCOMPARE(installTranslations({language}), language);
        QCOMPARE(QCoreApplication::translate("TrayLabel", "%n pull requests awaiting review",
                                             nullptr, count),
                 pullRequests);
        QCOMPARE(QCoreApplication::translate("ReviewNotificationContent", "%n new review requests",
                                             nullptr, count),
                 newRequests);
        // Back to English, so later rows and test functions start from the default.
        installTranslations({});
    }

    void theFirstSpokenLanguageWins_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a regional variant finds its language")
            << QStringList{"de_AT", "de"} << "de";
        QTest::newRow("an unknown language before a known one") << QStringList{"it", "fr"} << "fr";
        // English listed first wins, even though German is available later in the list.
        QTest::newRow("English before a known one stays English")
            << QStringList{"en_GB", "en", "de"} << "en";
        // The pt_BR catalogue serves neither pt_PT nor plain pt, so the choice falls back to
        // English.
        QTest::newRow("Portuguese of Portugal is not Brazilian")
            << QStringList{"pt_PT", "pt"} << "en";
        // An empty request also settles on English.
        QTest::newRow("nothing asked") << QStringList{} << "en";
    }
    void theFirstSpokenLanguageWins() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(installTranslations(languages), chosen);
        // The menu's Quit entry is used as a probe for which catalogue is now active.
        const QString quit = QCoreApplication::translate("MenuContent", "Quit");
        if (chosen == QLatin1String("en"))
            QCOMPARE(quit, QStringLiteral("Quit"));
        else if (chosen == QLatin1String("de"))
            QCOMPARE(quit, QStringLiteral("Beenden"));
        else
            QVERIFY2(quit != QLatin1String("Quit"), qPrintable(quit));
        installTranslations({});
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
