#pragma once

#include <QStringList>

namespace quorril {

/// Where compiled translations are looked for: beside an installed program
/// (`../share/quorril/translations`), then the ones built into the program.
QStringList translationFolders();

/// Installs the English plural forms, then the translation of the first of `languages` that
/// Quorril speaks together with Qt's own for that language. An English entry, or none spoken,
/// leaves English. Replaces what an earlier call installed. Returns the language chosen ("en"
/// for English). Runs by itself for the environment's languages when the application object is
/// made.
QString installTranslations(const QStringList &languages);

} // namespace quorril
