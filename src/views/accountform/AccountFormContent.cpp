#include "views/accountform/AccountFormContent.h"

#include "models/WebAddress.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace quorril {

namespace {

const char *const kTokenName = "Quorril";

QUrl gitLabTokenPage(const QString &baseURL) {
    QUrl url =
        openableWebAddress(baseURL.trimmed()).value_or(QUrl(defaultBaseURL(GitProvider::gitlab)));
    // The API lives under <instance>/api/v4; the settings pages under <instance>/-/.
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.endsWith(QLatin1String("/api/v4")))
        path.chop(7);
    url.setPath(path + QStringLiteral("/-/user_settings/personal_access_tokens"));
    url.setUserInfo({});
    url.setFragment({});
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QLatin1String(kTokenName));
    query.addQueryItem(QStringLiteral("scopes"), QStringLiteral("read_api"));
    url.setQuery(query);
    return url;
}

QStringList gitHubTokenHelp() {
    return {
        QCoreApplication::translate("AccountFormContent", "• Use a Classic Personal Access Token"),
        //: "repo" is the name of a GitHub token scope; keep it as it is
        QCoreApplication::translate("AccountFormContent", "• Required scope: repo"),
        //: "read:org" is the name of a GitHub token scope; keep it as it is
        QCoreApplication::translate("AccountFormContent",
                                    "• Optional scope: read:org, to name the teams asked")};
}

} // namespace

AccountFormContent accountFormContent(GitProvider provider, bool isEditing) {
    const QString name = displayName(provider);
    AccountFormContent content;
    if (isEditing) {
        content.title = QCoreApplication::translate("AccountFormContent", "Edit Account");
        //: Account form button that stores the changed account
        content.primaryButton = QCoreApplication::translate("AccountFormContent", "Save");
    } else {
        //: Title of the account form; %1 is the service, such as GitHub or GitLab
        content.title =
            QCoreApplication::translate("AccountFormContent", "Add %1 Account").arg(name);
        //: Account form button that stores the new account
        content.primaryButton = QCoreApplication::translate("AccountFormContent", "Add Account");
    }
    //: %1 is the service, such as GitHub or GitLab
    content.subtitle =
        QCoreApplication::translate("AccountFormContent",
                                    "Configure your %1 account to track pull requests.")
            .arg(name);
    switch (provider) {
    case GitProvider::github:
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("ghp_...");
        content.tokenHelpLines = gitHubTokenHelp();
        break;
    case GitProvider::githubEnterprise:
        content.hasServerField = true;
        content.serverPlaceholder = QStringLiteral("https://github.example.com");
        content.serverHint = QCoreApplication::translate(
            "AccountFormContent", "Enter the address of your GitHub Enterprise Server");
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("ghp_...");
        content.tokenHelpLines = gitHubTokenHelp();
        break;
    case GitProvider::gitlab:
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("glpat-...");
        //: "read_api" is the name of a GitLab token scope; keep it as it is
        content.tokenHelpLines = {
            QCoreApplication::translate("AccountFormContent", "• Required scope: read_api")};
        break;
    case GitProvider::gitea:
        content.hasServerField = true;
        content.serverPlaceholder = QStringLiteral("https://gitea.example.com/api/v1");
        //: %1 is the service, such as Gitea
        content.serverHint =
            QCoreApplication::translate("AccountFormContent",
                                        "Enter the base API URL for your %1 instance")
                .arg(name);
        //: The oldest server versions that work with the application
        content.serverRequirement = QCoreApplication::translate(
            "AccountFormContent", "Requires: Gitea 1.22.0+ or Forgejo 10.0+");
        //: Placeholder of the access token field
        content.tokenPlaceholder =
            QCoreApplication::translate("AccountFormContent", "Enter your token");
        //: The names after the colon are Gitea token scopes; keep them as they are
        content.tokenHelpLines = {QCoreApplication::translate(
            "AccountFormContent", "• Required scopes: read:issue, read:repository, and read:user")};
        break;
    }
    return content;
}

bool canSave(GitProvider provider, const QString &name, const QString &baseURL,
             const QString &token) {
    if (name.trimmed().isEmpty() || token.trimmed().isEmpty())
        return false;
    return !needsServerAddress(provider) || !baseURL.trimmed().isEmpty();
}

std::optional<QUrl> tokenCreationURL(GitProvider provider, const QString &baseURL) {
    switch (provider) {
    case GitProvider::github:
    case GitProvider::githubEnterprise: {
        const QString server = provider == GitProvider::github
                                   ? QStringLiteral("https://github.com")
                                   : enterpriseServerAddress(baseURL).value_or(QString());
        if (server.isEmpty())
            return std::nullopt;
        QUrl url(server + QStringLiteral("/settings/tokens/new"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("scopes"), QStringLiteral("repo"));
        query.addQueryItem(QStringLiteral("description"), QLatin1String(kTokenName));
        url.setQuery(query);
        return url;
    }
    case GitProvider::gitlab:
        return gitLabTokenPage(baseURL);
    case GitProvider::gitea:
        break;
    }
    return std::nullopt;
}

QString progressText(bool isSaving) {
    return isSaving ? QCoreApplication::translate("AccountFormContent", "Saving account...")
                    : QCoreApplication::translate("AccountFormContent", "Validating token...");
}

} // namespace quorril
