#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace quorril {

/// One line of a desktop entry: key (a locale suffix included) and value as written.
using DesktopEntryLine = std::pair<QString, QString>;

/// The keys of the [Desktop Entry] group in file order; values keep their escapes.
QList<DesktopEntryLine> desktopEntryMainGroup(const QString &text);

/// The value of `key` in the [Desktop Entry] group, as written; none when absent.
std::optional<QString> desktopEntryValue(const QList<DesktopEntryLine> &lines, const QString &key);

/// A program path as the value of an Exec key: quoted where needed, `%` doubled, and the
/// string escapes applied on top, so the file holds e.g. `"/opt/a\\$b"` for /opt/a$b.
QString desktopExecQuoted(const QString &program);

/// The program of an Exec value as written in the file (its first argument with every
/// escape undone); empty when malformed.
QString desktopExecProgram(const QString &exec);

} // namespace quorril
