#pragma once

#include "models/GitProvider.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorril {

/// The fixed texts of the add and edit account form for one provider.
struct AccountFormContent {
    QString title;
    QString subtitle;
    bool hasServerField = false;
    QString serverPlaceholder;
    /// The notes under the server field; empty without one, the requirement also for a server
    /// that states none.
    QString serverHint;
    QString serverRequirement;
    bool hasTokenCreationLink = false;
    QString tokenPlaceholder;
    QStringList tokenHelpLines;
    QString primaryButton;

    bool operator==(const AccountFormContent &) const = default;
};

AccountFormContent accountFormContent(GitProvider provider, bool isEditing);

/// Whether the form may be submitted: a name and a token that are not blank, and for Gitea and
/// GitHub Enterprise Server a server address that is not blank. The values themselves are stored
/// untrimmed.
bool canSave(GitProvider provider, const QString &name, const QString &baseURL,
             const QString &token);

/// The web page where a token with the needed scope is created, or none for Gitea. GitLab's
/// page is on the server the account talks to, so a self-managed instance gets its own; an
/// Enterprise Server's is on the server, so none until its address reads as one.
std::optional<QUrl> tokenCreationURL(GitProvider provider, const QString &baseURL);

/// The text beside the progress indicator.
QString progressText(bool isSaving);

} // namespace quorril
