#pragma once

#include <QStringList>

#include <functional>

namespace quorril {

/// The languages the user asked for, most wanted first, as the environment says it:
/// `LANGUAGE` (a colon-separated list), then the first set of `LC_ALL`, `LC_MESSAGES`, `LANG`.
/// Each locale gives its full name and then its bare language ("de_AT", "de"); encodings and
/// modifiers are dropped. "C" and "POSIX" mean English.
QStringList uiLanguages(const std::function<QString(const char *)> &environment);

/// The same, read from this process's environment.
QStringList uiLanguages();

} // namespace quorril
