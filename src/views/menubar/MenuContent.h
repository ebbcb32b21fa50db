#pragma once

#include "platform/MenuTree.h"
#include "state/PreferenceValues.h"
#include "state/RefreshState.h"
#include "state/Snooze.h"
#include "views/menubar/MenuLabel.h"
#include "views/menubar/PullRequestActions.h"

#include <functional>
#include <optional>

class QClipboard;
class QMenu;

namespace quorril {

enum class MenuCommand;

/// The plain values the menu is built from.
struct MenuContentInputs {
    RefreshState refreshState;
    bool hasEnabledAccounts = false;
    std::optional<QString> accountErrorSummary;
    bool isConnected = true;
    /// How many entries the tray menu lists before "Show All".
    int menuEntryLimit = kDefaultMenuEntryLimit;
};

/// What the menu's enabled items do.
struct MenuContentActions {
    /// "Refresh Now" and "Retry".
    std::function<void()> refresh;
    std::function<void()> configureToken;
    std::function<void()> addAccount;
    std::function<void()> openSettings;
    std::function<void()> quit;
    UrlOpener openUrl;
    QClipboard *clipboard = nullptr;
    /// "Copy URL" where the clipboard alone cannot serve; without it the clipboard is used.
    std::function<void(const PullRequest &)> copyUrl;
    /// "Show All N in the List Window…".
    std::function<void()> showAll;
    /// An entry's "Snooze" choices, by its web address; without it entries offer none.
    std::function<void(const QString &url, SnoozeLength length)> snooze;
    /// "Wake Up" of a snoozed entry, by its web address.
    std::function<void(const QString &url)> wake;
};

/// Replaces the menu's items with the tray menu's status block, list area and commands.
void buildMenuContent(QMenu &menu, const MenuContentInputs &inputs,
                      const MenuContentActions &actions);

/// Replaces the menu's items with `root`'s children, drawn by Qt. Old items and submenus are
/// deleted later, which lets an item's own handler trigger a rebuild.
void renderMenu(QMenu &menu, const MenuNode &root);

/// Runs a row's command with the menu's actions.
void runMenuCommand(MenuCommand command, const MenuContentActions &actions);

} // namespace quorril
