#pragma once

#include "models/PullRequest.h"

#include <QString>
#include <QStringView>

#include <functional>

class QClipboard;

namespace quorril {

/// How text copied from the tray menu reaches the clipboard.
enum class ClipboardRoute {
    /// Qt's clipboard: on X11, or on Wayland while one of our windows has the focus.
    qt,
    /// wl-copy, for a native Wayland client without a focused window, which the compositor
    /// refuses a clipboard offer.
    wlCopy,
    /// No way: the user is told.
    none,
};

ClipboardRoute clipboardRoute(QStringView platformName, bool hasFocusedWindow, bool hasWlCopy);

/// "Copy URL" from the tray menu; `tellFailure` gets a sentence for the user when it cannot be
/// done.
void copyFromTray(const PullRequest &pr, QClipboard *clipboard,
                  const std::function<void(const QString &message)> &tellFailure);

/// What the user is told when copying from the tray cannot work.
QString trayCopyFailureText();

} // namespace quorril
