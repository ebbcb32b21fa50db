#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorril {

/// $XDG_STATE_HOME/quorril/NAME; ~/.local/state when the variable is unset or not an absolute
/// path (Qt 6.4 has no GenericStateLocation).
QString stateFilePath(const QString &name);

/// Replaces `path` with `bytes` at once, creating its folder; the reason when it cannot.
std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes);

} // namespace quorril
