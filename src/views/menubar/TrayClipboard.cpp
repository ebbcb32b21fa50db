/*
 * Copies a pull request's web address to the clipboard from the tray menu, by one of three routes:
 * Qt's clipboard, the external wl-copy program, or a notification that it cannot be done.
 * clipboardRoute makes the choice from the platform name, the window focus and whether wl-copy is
 * found. copyFromTray acts on that choice and passes every failure to the caller's callback as
 * trayCopyFailureText.
 */
#include "views/menubar/TrayClipboard.h"

#include "platform/Log.h"
#include "views/menubar/PullRequestActions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace quorril {

ClipboardRoute clipboardRoute(QStringView platformName, bool hasFocusedWindow, bool hasWlCopy) {
    // A platform not starting with "wayland", such as "xcb", or any platform with a focused
    // window, uses Qt; ("wayland-egl", false, true) gives wlCopy, and ("wayland", false, false)
    // gives none.
    if (!platformName.startsWith(u"wayland") || hasFocusedWindow)
        return ClipboardRoute::qt;
    return hasWlCopy ? ClipboardRoute::wlCopy : ClipboardRoute::none;
}

QString trayCopyFailureText() {
    //: Notification when Copy URL from the tray menu cannot reach the clipboard
    return QCoreApplication::translate(
        "TrayClipboard", "The address could not be copied: on Wayland only a focused window may "
                         "use the clipboard. Install wl-clipboard, or copy it from the list "
                         "window.");
}

void copyFromTray(const PullRequest &pr, QClipboard *clipboard,
                  const std::function<void(const QString &message)> &tellFailure) {
    // findExecutable returns an empty string when wl-copy is not on the search path, and that is
    // what the route's last argument tests.
    const QString wlCopy = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    switch (clipboardRoute(QGuiApplication::platformName(),
                           QGuiApplication::focusWindow() != nullptr, !wlCopy.isEmpty())) {
    case ClipboardRoute::qt:
        // A null clipboard turns the Qt route into a silent no-op.
        if (clipboard)
            copyPullRequestURL(pr, clipboard);
        return;
    case ClipboardRoute::wlCopy: {
        // Parented to the application so it outlives this call; whichever handler below ends the
        // run frees it with deleteLater.
        auto *process = new QProcess(qApp);
        QObject::connect(process, &QProcess::finished, process,
                         [process, tellFailure](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0) {
                                 Log::category(u"app").error("wl-copy failed with status %d", code);
                                 if (tellFailure)
                                     tellFailure(trayCopyFailureText());
                             }
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, tellFailure](QProcess::ProcessError error) {
                             // A crash or a non-zero exit reaches the finished handler, so only a
                             // failed start is reported here, and the user is not told twice.
                             if (error != QProcess::FailedToStart)
                                 return;
                             Log::category(u"app").error("wl-copy could not be started");
                             if (tellFailure)
                                 tellFailure(trayCopyFailureText());
                             process->deleteLater();
                         });
        // On standard input, not the command line: other users can read command lines.
        process->start(wlCopy, {});
        process->write(pr.htmlURL().toUtf8());
        // Closing the write channel ends wl-copy's input, so it knows the address is complete.
        process->closeWriteChannel();
        return;
    }
    case ClipboardRoute::none:
        Log::category(u"app").error("Cannot copy from the tray: no focused window and no wl-copy");
        if (tellFailure)
            tellFailure(trayCopyFailureText());
        return;
    }
}

} // namespace quorril
