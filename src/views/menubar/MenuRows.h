#pragma once

#include "models/PullRequest.h"
#include "views/menubar/MenuContent.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quorril {

/// What a row of the status block or the list area does when chosen.
enum class MenuCommand { none, refresh, configureToken, addAccount };

/// One row of the menu's status block or list area, as plain values: the tray menu and the list
/// window both render these, so they always show the same thing.
struct MenuRow {
    enum class Kind { text, button, groupHeader, pullRequest };
    /// How a window that can style text sets it off; a menu shows every text alike.
    enum class Emphasis { normal, title, warningTitle, secondary };
    Kind kind = Kind::text;
    Emphasis emphasis = Emphasis::normal;
    /// As written; the renderer escapes it for its widget.
    QString text;
    /// A symbol name of the symbol table, or empty.
    QString symbol;
    MenuCommand command = MenuCommand::none;
    /// With Kind::pullRequest.
    PullRequest pullRequest;
    bool showRepoName = false;
    /// With Kind::pullRequest from an account whose refresh failed: when it was last fetched.
    QDateTime notUpdatedSince;
    /// The header of the team-only requests kept apart, and the entries under it; the tray
    /// gathers them in a submenu.
    bool teamRequests = false;

    bool operator==(const MenuRow &) const = default;
};

/// The status block at the top of the menu.
QList<MenuRow> statusBlockRows(const MenuContentInputs &inputs);

/// The list area between the two separators: groups and entries, or an empty or no-accounts
/// state.
QList<MenuRow> listAreaRows(const MenuContentInputs &inputs);

/// The message the status block shows when it shows an error; absent otherwise.
std::optional<QString> statusBlockErrorMessage(const MenuContentInputs &inputs);

} // namespace quorril
