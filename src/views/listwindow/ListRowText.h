#pragma once

#include "models/PullRequest.h"
#include "views/menubar/MenuRows.h"

#include <QDateTime>
#include <QString>

class QFontMetrics;

namespace quorril {

/// "2 h ago", or "2 hours ago" when spoken; "just now" under a minute and for times ahead of
/// `now` (a server clock a little fast). Empty when `then` is not valid.
QString relativeAgeText(const QDateTime &then, const QDateTime &now, bool spoken = false);

/// The second line of a list row: "owner/repo #N · author · updated 2 h ago · labels". Each
/// part from the server is isolated, so a right-to-left name cannot pull the separators into
/// its own run.
QString listRowDetailsText(const PullRequest &pr, const QDateTime &now);

/// What a screen reader says for a row: the tray entry's label and the age.
QString listRowAccessibleName(const PullRequest &pr, const QDateTime &now);

/// The lines the details pane shows under the title, top to bottom: the tray submenu's detail
/// lines, then the web address.
QStringList listDetailsLines(const MenuRow &row, const QDateTime &now);

/// One line of a row as drawn: line breaks and other control characters become spaces, and
/// anything past what any window could show is cut at a whole character, so a 10,000-character
/// title costs no more to measure than a short one.
QString rowLineText(const QString &text);

/// The line cut to `width` pixels with "…" at its logical end, never inside a character made of
/// several code points (emoji, combining marks).
QString elideRowLine(const QString &line, const QFontMetrics &metrics, int width);

/// The direction a line is laid out in: its own, from its first strong character, so that a
/// right-to-left title starts at the right edge and loses its end at the left.
Qt::LayoutDirection rowLineDirection(const QString &line);

} // namespace quorril
