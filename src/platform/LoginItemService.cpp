/*
 * Manages one per-user XDG autostart entry for this program: registerItem writes a desktop entry
 * into the autostart folder, status reads it back, and unregisterItem deletes it. The entry's
 * Name, Comment and Icon lines come from a model desktop entry. When the model yields no Name,
 * they come instead from a copy compiled into the Qt resources. The Exec line always names the
 * stored executable. Every method works on the file at entryPath and keeps no state between calls,
 * so the file on disk is the only record of registration.
 */
#include "platform/LoginItemService.h"

#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the registration lives in this file-scope
// wrapper.
static void initDesktopEntryResources() {
    Q_INIT_RESOURCE(desktopentry);
}

namespace quorril {

namespace {

QString desktopFileName() {
    return QLatin1String(kApplicationId) + QStringLiteral(".desktop");
}

// An empty path or a file that cannot be opened yields an empty string, which callers treat like
// an entry without a Name line.
QString readText(const QString &path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

/// Name, Comment (translations included) and Icon of the model entry, falling back to the copy
/// of our desktop entry built into the program.
QList<DesktopEntryLine> launcherIdentity(const QString &modelEntry) {
    const auto identity = [](const QString &text) {
        QList<DesktopEntryLine> kept;
        for (const DesktopEntryLine &line : desktopEntryMainGroup(text)) {
            // Drops any locale suffix so translated keys are kept too: "Comment[fr]" gives
            // "Comment" and is copied with its suffix intact.
            const QString key = line.first.section(u'[', 0, 0);
            if (key == QLatin1String("Name") || key == QLatin1String("Comment") ||
                key == QLatin1String("Icon"))
                kept.append(line);
        }
        return kept;
    };
    QList<DesktopEntryLine> lines = identity(readText(modelEntry));
    // The fallback is taken only when no Name was found; a model that has a Name but lacks an Icon
    // is used as it is.
    if (!desktopEntryValue(lines, QStringLiteral("Name"))) {
        // The static initialiser registers the resource at most once per process, on the first
        // fallback.
        static const bool initialised = (initDesktopEntryResources(), true);
        Q_UNUSED(initialised);
        lines = identity(readText(QStringLiteral(":/desktop-entry/") + desktopFileName()));
    }
    return lines;
}

} // namespace

LoginItemService::LoginItemService(QString autostartDir, QString executable, QString modelEntry)
    : m_dir(std::move(autostartDir))
    , m_executable(std::move(executable))
    , m_modelEntry(std::move(modelEntry)) {}

// QStandardPaths::locate returns an empty string when no installed entry exists, which later sends
// launcherIdentity to the built-in copy.
LoginItemService LoginItemService::forCurrentUser() {
    return LoginItemService(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart"),
        QCoreApplication::applicationFilePath(),
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("applications/") + desktopFileName()));
}

QString LoginItemService::entryPath() const {
    return m_dir + u'/' + desktopFileName();
}

LoginItemService::Status LoginItemService::status() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Status::notRegistered;
    const QList<DesktopEntryLine> lines = desktopEntryMainGroup(QString::fromUtf8(file.readAll()));
    // A missing Exec key becomes an empty string before the program is extracted.
    const QString program =
        desktopExecProgram(desktopEntryValue(lines, QStringLiteral("Exec")).value_or(QString()));
    // Comparing canonical paths resolves symlinks, so an entry written through a link to this
    // executable still matches; an entry for another program is reported as notFound.
    if (QFileInfo(program).canonicalFilePath() != QFileInfo(m_executable).canonicalFilePath())
        return Status::notFound;
    // An entry that exists and names our program still counts as not registered when it is hidden
    // or has autostart switched off.
    if (desktopEntryValue(lines, QStringLiteral("Hidden")) == QStringLiteral("true") ||
        desktopEntryValue(lines, QStringLiteral("X-GNOME-Autostart-enabled")) ==
            QStringLiteral("false"))
        return Status::notRegistered;
    return Status::enabled;
}

void LoginItemService::registerItem() const {
    if (!QDir().mkpath(m_dir))
        //: %1 is the path of the user's autostart folder
        throw Error(tr("Cannot create the folder %1.").arg(m_dir));
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves any earlier entry untouched.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        //: %1 is a file's path, %2 the reason the system gave
        throw Error(tr("Cannot write %1: %2").arg(entryPath(), file.errorString()));
    // Only what identifies the launcher is taken over: the command is always our own.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    // Each kept line is written back unchanged, locale suffix included.
    for (const auto &[key, value] : launcherIdentity(m_modelEntry))
        entry += key + u'=' + value + u'\n';
    // X-GNOME-Autostart-enabled=true is written explicitly, so registering again re-enables an
    // entry that status would have reported as switched off.
    entry += QStringLiteral("Exec=") + desktopExecQuoted(m_executable) +
             QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    file.write(entry.toUtf8());
    if (!file.commit())
        //: %1 is a file's path, %2 the reason the system gave
        throw Error(tr("Cannot write %1: %2").arg(entryPath(), file.errorString()));
}

void LoginItemService::unregisterItem() const {
    QFile file(entryPath());
    // Checking exists first turns a missing entry into success instead of a failed remove.
    if (file.exists() && !file.remove())
        //: %1 is a file's path, %2 the reason the system gave
        throw Error(tr("Cannot remove %1: %2").arg(entryPath(), file.errorString()));
}

} // namespace quorril
