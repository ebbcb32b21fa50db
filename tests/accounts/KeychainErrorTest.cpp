// The keyring's account errors are recognised by their words, in whatever language they were
// made: a locked keyring must never be taken for a bad token.
#include "accounts/KeychainError.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

using namespace quorril;

namespace {

using Table = QHash<QString, QString>;

/// Answers the keychain's texts from a table, as a loaded translation would.
class TableTranslator : public QTranslator {
public:
    // The table maps each untranslated text to its translation.
    explicit TableTranslator(Table table)
        : m_table(std::move(table)) {}

    // Claims to hold translations, as a loaded translation file would, since the table has no file
    // behind it.
    bool isEmpty() const override { return false; }

    // Only texts in the KeychainError context are answered. An empty result, for another context
    // or for a text not in the table, means no translation, so Qt falls back to the source text.
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (QLatin1String(context) != QLatin1String("KeychainError"))
            return {};
        return m_table.value(QString::fromUtf8(sourceText));
    }

private:
    Table m_table;
};

// These keys must match the untranslated texts exactly, or the tables never apply.
const QString kLockedSource = QString::fromLatin1(kKeyringLockedError);
const QString kErrorSource = QStringLiteral("Keyring error: %1");

} // namespace

class KeychainErrorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // english is empty, so the source texts are used. trailing's translation puts %1 first and the
    // keyring words after it. bare's translation is only %1, leaving no words to match.
    void recognisesKeyringErrors_data() {
        QTest::addColumn<Table>("translation");
        QTest::addColumn<QString>("accountError");
        QTest::addColumn<bool>("isKeyring");
        const Table english;
        const Table trailing{{kLockedSource, QStringLiteral("Der Schlüsselbund ist gesperrt.")},
                             {kErrorSource, QStringLiteral("%1 (Schlüsselbund)")}};
        const Table bare{{kErrorSource, QStringLiteral("%1")}};

        QTest::newRow("English locked keyring") << english << kLockedSource << true;
        QTest::newRow("English keyring text after the words")
            << english << QStringLiteral("Keyring error: Timeout was reached") << true;
        QTest::newRow("English keyring that said nothing")
            << english << QStringLiteral("Keyring error: ") << true;
        QTest::newRow("English token error")
            << english << QStringLiteral("Unauthorized (HTTP 401)") << false;
        // The keyring words must begin the text; found further in, they do not count.
        QTest::newRow("the words inside another error are not a keyring error")
            << english << QStringLiteral("Proxy says: Keyring error: x") << false;
        QTest::newRow("translated locked keyring")
            << trailing << QStringLiteral("Der Schlüsselbund ist gesperrt.") << true;
        // With a translation the words are matched where that translation puts them, here after
        // the inserted text.
        QTest::newRow("translated words after the keyring text")
            << trailing << QStringLiteral("Timeout was reached (Schlüsselbund)") << true;
        QTest::newRow("translated, another error")
            << trailing << QStringLiteral("Unauthorized (HTTP 401)") << false;
        // A translation that is only %1 gives no words to look for, so an ordinary error is not
        // taken for a keyring one.
        QTest::newRow("a translation without words recognises nothing")
            << bare << QStringLiteral("Unauthorized (HTTP 401)") << false;
    }
    void recognisesKeyringErrors() {
        QFETCH(Table, translation);
        QFETCH(QString, accountError);
        QFETCH(bool, isKeyring);
        TableTranslator translator(translation);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Removes the translator on every exit, including a failed QCOMPARE that returns early, so
        // no row leaks its table into the next.
        const auto uninstall =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QCOMPARE(isKeyringErrorText(accountError), isKeyring);
    }

    // The texts keyringLockedError and keyringError produce under a translation are themselves
    // recognised as keyring errors.
    void madeErrorsAreRecognised() {
        TableTranslator translator(
            {{kLockedSource, QStringLiteral("Der Schlüsselbund ist gesperrt.")},
             {kErrorSource, QStringLiteral("Schlüsselbundfehler: %1")}});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto uninstall =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QCOMPARE(keyringLockedError(), QStringLiteral("Der Schlüsselbund ist gesperrt."));
        QCOMPARE(keyringError(QStringLiteral("No such interface")),
                 QStringLiteral("Schlüsselbundfehler: No such interface"));
        QVERIFY(isKeyringErrorText(keyringLockedError()));
        QVERIFY(isKeyringErrorText(keyringError(QStringLiteral("No such interface"))));
    }
};

QTEST_GUILESS_MAIN(KeychainErrorTest)
#include "KeychainErrorTest.moc"
