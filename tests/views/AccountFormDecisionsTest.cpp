/*
 * Checks the pure decisions behind the account form without building a widget: texts and fields
 * per provider and mode, when saving is allowed, which token page a server address leads to, the
 * progress and refusal texts, and the stored account record. Each data-driven test pairs a _data
 * slot that names columns and adds rows with a same-named slot that fetches those columns by name.
 */
#include "accounts/AccountSaving.h"
#include "views/accountform/AccountFormContent.h"

#include <QTest>

using namespace quorril;

// addColumn and QFETCH can carry the provider enum only once it is registered as a metatype.
Q_DECLARE_METATYPE(quorril::GitProvider)

class AccountFormDecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row fixes the title, button, server field, link, placeholder and token help for one
    // provider, when adding or editing.
    void contentPerProvider_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<bool>("serverField");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QStringList>("help");
        QTest::newRow("adding GitHub asks for a classic token with repo")
            << GitProvider::github << false << "Add GitHub Account"
            << "Add Account" << false << true << "ghp_..."
            << QStringList{"• Use a Classic Personal Access Token", "• Required scope: repo",
                           "• Optional scope: read:org, to name the teams asked"};
        QTest::newRow("adding GitLab asks for read_api")
            << GitProvider::gitlab << false << "Add GitLab Account"
            << "Add Account" << false << true << "glpat-..."
            << QStringList{"• Required scope: read_api"};
        QTest::newRow("adding Gitea has the server field and no link")
            << GitProvider::gitea << false << "Add Gitea Account"
            << "Add Account" << true << false << "Enter your token"
            << QStringList{"• Required scopes: read:issue, read:repository, and read:user"};
        // Editing changes only title and button; the provider's fields and help stay as when
        // adding.
        QTest::newRow("editing any provider reads Edit Account and Save")
            << GitProvider::gitea << true << "Edit Account"
            << "Save" << true << false << "Enter your token"
            << QStringList{"• Required scopes: read:issue, read:repository, and read:user"};
    }
    // QFETCH looks columns up by name, so the order here need not follow addColumn.
    void contentPerProvider() {
        QFETCH(QString, title);
        QFETCH(QString, primary);
        QFETCH(bool, serverField);
        QFETCH(bool, link);
        QFETCH(QString, placeholder);
        QFETCH(QStringList, help);
        QFETCH(GitProvider, provider);
        QFETCH(bool, editing);
        const AccountFormContent content = accountFormContent(provider, editing);
        QCOMPARE(content.title, title);
        QCOMPARE(content.primaryButton, primary);
        QCOMPARE(content.hasServerField, serverField);
        QCOMPARE(content.hasTokenCreationLink, link);
        // Ties the link flag to whether a token page exists for the provider's default address, so
        // the two cannot disagree unnoticed.
        QCOMPARE(tokenCreationURL(provider, defaultBaseURL(provider)).has_value(),
                 content.hasTokenCreationLink);
        QCOMPARE(content.tokenPlaceholder, placeholder);
        QCOMPARE(content.tokenHelpLines, help);
        // The subtitle follows one pattern from the display name, so it is checked by formula
        // instead of per row.
        QCOMPARE(content.subtitle,
                 "Configure your " + displayName(provider) + " account to track pull requests.");
        // Server texts are checked only where the field is shown; the placeholder only by its
        // scheme prefix and /api/v1 suffix.
        if (content.hasServerField) {
            QCOMPARE(content.serverHint, u"Enter the base API URL for your Gitea instance"_qs);
            QCOMPARE(content.serverRequirement, u"Requires: Gitea 1.22.0+ or Forgejo 10.0+"_qs);
            QVERIFY(content.serverPlaceholder.startsWith(u"https://"));
            QVERIFY(content.serverPlaceholder.endsWith(u"/api/v1"));
        }
    }

    // Blank means whitespace only: names or tokens of spaces, tabs or line breaks fail. A server
    // address is needed only where a server field exists, and a padded one still passes.
    void canSaveNeedsNonBlankFields_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("expected");
        QTest::newRow("GitHub with name and token") << GitProvider::github << "GitHub"
                                                    << "https://api.github.com"
                                                    << "t" << true;
        QTest::newRow("GitHub without token") << GitProvider::github << "GitHub"
                                              << ""
                                              << "" << false;
        QTest::newRow("a name of spaces and line breaks is blank")
            << GitProvider::gitlab << " \n\t "
            << ""
            << "t" << false;
        QTest::newRow("a token of spaces is blank") << GitProvider::gitlab << "W"
                                                    << ""
                                                    << "   " << false;
        QTest::newRow("GitLab needs no server") << GitProvider::gitlab << "W"
                                                << ""
                                                << "t" << true;
        QTest::newRow("Gitea with a blank server") << GitProvider::gitea << "Home"
                                                   << "  "
                                                   << "t" << false;
        QTest::newRow("Gitea with a server") << GitProvider::gitea << "Home"
                                             << " https://git.example.org/api/v1"
                                             << "t" << true;
    }
    void canSaveNeedsNonBlankFields() {
        QFETCH(QString, name);
        QFETCH(QString, baseURL);
        QFETCH(QString, token);
        QFETCH(bool, expected);
        QFETCH(GitProvider, provider);
        QCOMPARE(canSave(provider, name, baseURL, token), expected);
    }

    // Expected pages: a fixed page for one provider, one derived from the server address for
    // another, none for the third.
    void tokenCreationPages_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<QString>("expected");
        QTest::newRow("GitHub's classic token page with repo")
            << GitProvider::github << "https://api.github.com"
            << "https://github.com/settings/tokens/new?scopes=repo&description=Quorril";
        QTest::newRow("hosted GitLab with read_api")
            << GitProvider::gitlab << "https://gitlab.com/api/v4"
            << "https://gitlab.com/-/user_settings/personal_access_tokens?name=Quorril&scopes="
               "read_api";
        // The port is kept, and the trailing slash after api/v4 does not change the result.
        QTest::newRow("self-managed GitLab on its own host and port")
            << GitProvider::gitlab << "https://git.corp.example:8443/api/v4/"
            << "https://git.corp.example:8443/-/user_settings/personal_access_tokens?name="
               "Quorril&scopes=read_api";
        // The path before /api/v4 is kept; user name and password are left out of the page
        // address.
        QTest::newRow("self-managed GitLab under a path, credentials dropped")
            << GitProvider::gitlab << "http://me:pw@example.org/gitlab/api/v4"
            << "http://example.org/gitlab/-/user_settings/personal_access_tokens?name=Quorril&"
               "scopes=read_api";
        // An ftp address is not used, and the default hosted page is expected instead.
        QTest::newRow("an unusable GitLab address falls back to the hosted service")
            << GitProvider::gitlab << "ftp://example.org/api/v4"
            << "https://gitlab.com/-/user_settings/personal_access_tokens?name=Quorril&scopes="
               "read_api";
        // An empty expectation means no URL at all.
        QTest::newRow("Gitea has none") << GitProvider::gitea << "https://git.example.org/api/v1"
                                        << "";
    }
    void tokenCreationPages() {
        QFETCH(QString, baseURL);
        QFETCH(GitProvider, provider);
        QFETCH(QString, expected);
        const std::optional<QUrl> url = tokenCreationURL(provider, baseURL);
        // The URL is compared fully encoded, so the query must match the expected strings byte for
        // byte.
        QCOMPARE(url.has_value(), !expected.isEmpty());
        if (url)
            QCOMPARE(url->toString(QUrl::FullyEncoded), expected);
    }

    // A refusal message from the server is shown unchanged; without one the generic text is used.
    void progressAndRefusalTexts() {
        QCOMPARE(progressText(false), u"Validating token..."_qs);
        QCOMPARE(progressText(true), u"Saving account..."_qs);
        QCOMPARE(tokenRefusedMessage(u"Invalid token. Please check your access token."_qs),
                 u"Invalid token. Please check your access token."_qs);
        QCOMPARE(tokenRefusedMessage(std::nullopt),
                 u"Invalid token or server URL. Please check and try again."_qs);
    }

    void recordToStore_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("storedURL");
        // With an empty address, a new account gets the provider's default API root.
        QTest::newRow("a new GitLab account without server gets the hosted root")
            << GitProvider::gitlab << "" << false << "https://gitlab.com/api/v4";
        // The stored address is neither trimmed nor stripped of its trailing slash.
        QTest::newRow("a typed address is kept as typed, spaces and all")
            << GitProvider::gitea << " https://git.example.org/api/v1/" << false
            << " https://git.example.org/api/v1/";
        QTest::newRow("an edit keeps the id and the enabled flag")
            << GitProvider::gitea << "https://new.example.org/api/v1" << true
            << "https://new.example.org/api/v1";
    }
    void recordToStore() {
        QFETCH(QString, baseURL);
        QFETCH(QString, storedURL);
        QFETCH(GitProvider, provider);
        QFETCH(bool, editing);
        // The existing record differs in name and URL and is disabled, so each result field shows
        // whether it came from the inputs or from the record.
        const ProviderAccount existing{QUuid::createUuid(), provider, u"Old"_qs,
                                       u"https://old.example.org/api/v1"_qs, false};
        const ProviderAccount account = accountToStore(
            provider, u" Name "_qs, baseURL, editing ? std::optional(existing) : std::nullopt);
        // The name is stored untrimmed.
        QCOMPARE(account.name, u" Name "_qs);
        QCOMPARE(account.provider, provider);
        QCOMPARE(account.baseURL, storedURL);
        // An edit keeps the existing id, and a new account gets a fresh one; neither is ever null.
        QCOMPARE(account.id == existing.id, editing);
        QVERIFY(!account.id.isNull());
        // An edit keeps the existing flag, false here, while a new account starts enabled.
        QCOMPARE(account.isEnabled, !editing);
    }
};

// Runs every private slot in declaration order, with a plain core application and no GUI.
QTEST_GUILESS_MAIN(AccountFormDecisionsTest)
#include "AccountFormDecisionsTest.moc"
