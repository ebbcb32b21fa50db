/*
 * Turns the locale environment variables into an ordered list of language names with no
 * duplicates, used to pick translations. The environment is read through a function argument, so
 * the list can be built from any source as well as from the process.
 */
#include "platform/UiLanguages.h"

namespace quorril {

namespace {

/// "de_AT.UTF-8@euro" gives "de_AT" and "de"; "C" gives "en".
void addLocale(QStringList &languages, QString locale) {
    locale = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    if (locale.isEmpty())
        return;
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        locale = QStringLiteral("en");
    // Also accepts names written with a hyphen, so "de-AT" gives "de_AT".
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString bare = locale.section(QLatin1Char('_'), 0, 0);
    // Full name before bare language; "en" adds one entry because both are equal.
    for (const QString &name : {locale, bare}) {
        if (!languages.contains(name))
            languages << name;
    }
}

} // namespace

QStringList uiLanguages(const std::function<QString(const char *)> &environment) {
    QStringList languages;
    // Example: LANGUAGE="fr:de" and LANG="de_DE.UTF-8" give fr, de, de_DE, because de already
    // exists when LANG adds its bare name.
    const QStringList listed = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &locale : listed)
        addLocale(languages, locale);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment(name);
        if (!locale.isEmpty()) {
            addLocale(languages, locale);
            // Only the first non-empty one of the three counts.
            break;
        }
    }
    return languages;
}

QStringList uiLanguages() {
    return uiLanguages([](const char *name) { return qEnvironmentVariable(name); });
}

} // namespace quorril
