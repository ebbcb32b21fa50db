/*
 * Chooses and installs the application's translators. installTranslations first removes the
 * translators an earlier call installed. It then installs the English plural catalogue, then the
 * catalogue of the first wanted language found in translationFolders, together with Qt's own
 * catalogue for it. The installed translators are kept in one process-wide list so the next call
 * can remove them. A startup hook runs all of this for the environment's languages once the
 * application object exists.
 */
#include "platform/Translations.h"

#include "platform/UiLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace quorril {

namespace {

QList<QPointer<QTranslator>> &installed() {
    // QPointer turns null if a translator is deleted elsewhere, so the removal loop skips it.
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool isEnglish(const QString &language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

/// The exact file, without QTranslator's own fallback to shorter names: "pt_PT" must not
/// find "pt_BR" nor a bare catalogue.
QTranslator *load(const QString &name, const QStringList &folders) {
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
        // Folders are tried in order, and a file that exists but fails to load lets the next
        // folder be tried.
        if (!QFile::exists(path))
            continue;
        // Parented to the application object, which also deletes it if installTranslations never
        // does.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(path))
            return translator;
        delete translator;
    }
    return nullptr;
}

void install(QTranslator *translator) {
    if (!translator)
        return;
    QCoreApplication::installTranslator(translator);
    installed() << translator;
}

void installForEnvironment() {
    installTranslations(uiLanguages());
}

} // namespace

QStringList translationFolders() {
    return {QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/quorril/translations"),
            QStringLiteral(":/i18n")};
}

QString installTranslations(const QStringList &languages) {
    for (const QPointer<QTranslator> &translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();

    const QStringList folders = translationFolders();
    // Installed first so it is asked last: the English texts are the sources, only their
    // plural forms need a catalogue.
    install(load(QStringLiteral("quorril_en"), folders));
    for (const QString &language : languages) {
        // An English entry ends the search, even when later languages have catalogues.
        if (isEnglish(language))
            break;
        // Example: for ["pt_PT", "pt"] with only quorril_pt.qm present, "pt_PT" finds nothing and
        // "pt" is chosen and returned.
        if (QTranslator *translator = load(QStringLiteral("quorril_") + language, folders)) {
            // Qt's catalogue is optional; a null from load is ignored by install.
            install(load(QStringLiteral("qtbase_") + language,
                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}));
            install(translator);
            return language;
        }
    }
    return QStringLiteral("en");
}

// Runs installForEnvironment when QCoreApplication is constructed.
Q_COREAPP_STARTUP_FUNCTION(installForEnvironment)

} // namespace quorril
