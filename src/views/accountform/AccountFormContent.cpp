#include "views/accountform/AccountFormContent.h"

#include "models/WebAddress.h"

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

} // namespace

AccountFormContent accountFormContent(GitProvider provider, bool isEditing) {
    const QString name = displayName(provider);
    AccountFormContent content;
    content.title = isEditing ? QStringLiteral("Edit Account")
                              : QStringLiteral("Add ") + name + QStringLiteral(" Account");
    content.subtitle = QStringLiteral("Configure your ") + name +
                       QStringLiteral(" account to track pull requests.");
    content.primaryButton = isEditing ? QStringLiteral("Save") : QStringLiteral("Add Account");
    switch (provider) {
    case GitProvider::github:
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("ghp_...");
        content.tokenHelpLines = {QStringLiteral("• Use a Classic Personal Access Token"),
                                  QStringLiteral("• Required scope: repo")};
        break;
    case GitProvider::githubEnterprise:
        content.hasServerField = true;
        content.serverPlaceholder = QStringLiteral("https://github.example.com");
        content.serverHint = QStringLiteral("Enter the address of your GitHub Enterprise Server");
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("ghp_...");
        content.tokenHelpLines = {QStringLiteral("• Use a Classic Personal Access Token"),
                                  QStringLiteral("• Required scope: repo")};
        break;
    case GitProvider::gitlab:
        content.hasTokenCreationLink = true;
        content.tokenPlaceholder = QStringLiteral("glpat-...");
        content.tokenHelpLines = {QStringLiteral("• Required scope: read_api")};
        break;
    case GitProvider::gitea:
        content.hasServerField = true;
        content.serverPlaceholder = QStringLiteral("https://gitea.example.com/api/v1");
        content.serverHint =
            QStringLiteral("Enter the base API URL for your ") + name + QStringLiteral(" instance");
        content.serverRequirement = QStringLiteral("Requires: Gitea 1.22.0+ or Forgejo 10.0+");
        content.tokenPlaceholder = QStringLiteral("Enter your token");
        content.tokenHelpLines = {
            QStringLiteral("• Required scopes: read:issue, read:repository, and read:user")};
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
    return isSaving ? QStringLiteral("Saving account...") : QStringLiteral("Validating token...");
}

} // namespace quorril
