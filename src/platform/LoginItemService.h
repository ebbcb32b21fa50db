#pragma once

#include "platform/DesktopEntry.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QString>

namespace quorril {

/// Start at login through an XDG autostart entry.
class LoginItemService {
    Q_DECLARE_TR_FUNCTIONS(LoginItemService)

public:
    enum class Status { notRegistered, enabled, requiresApproval, notFound };

    /// Registration failed; the description says why.
    class Error : public DescribedError {
    public:
        explicit Error(QString description)
            : m_description(std::move(description)) {}
        QString description() const override { return m_description; }

    private:
        QString m_description;
    };

    /// `autostartDir` is usually $XDG_CONFIG_HOME/autostart; `executable` the program to start;
    /// `modelEntry` the desktop entry whose name, comment and icon the autostart entry repeats
    /// (empty or unreadable: our built-in copy of the installed one).
    LoginItemService(QString autostartDir, QString executable, QString modelEntry = {});
    /// The user's autostart folder, this program, and the installed desktop entry when the XDG
    /// data folders hold one.
    static LoginItemService forCurrentUser();

    QString entryPath() const;
    /// Read afresh each time: enabled only when the entry exists, starts our executable and is
    /// neither hidden nor switched off.
    Status status() const;
    /// Writes the entry. Throws Error.
    void registerItem() const;
    /// Removes the entry; a missing one counts as removed. Throws Error.
    void unregisterItem() const;

private:
    QString m_dir;
    QString m_executable;
    QString m_modelEntry;
};

} // namespace quorril
