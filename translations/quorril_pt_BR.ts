<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutText</name>
    <message>
        <source>Unknown</source>
        <extracomment>Version or build number that is not known</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountFormContent</name>
    <message>
        <source>• Use a Classic Personal Access Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Required scope: repo</source>
        <extracomment>&quot;repo&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Account form button that stores the changed account</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 Account</source>
        <extracomment>Title of the account form; %1 is the service, such as GitHub or GitLab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Account form button that stores the new account</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure your %1 account to track pull requests.</source>
        <extracomment>%1 is the service, such as GitHub or GitLab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of your GitHub Enterprise Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Required scope: read_api</source>
        <extracomment>&quot;read_api&quot; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the base API URL for your %1 instance</source>
        <extracomment>%1 is the service, such as Gitea</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires: Gitea 1.22.0+ or Forgejo 10.0+</source>
        <extracomment>The oldest server versions that work with the application</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your token</source>
        <extracomment>Placeholder of the access token field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Required scopes: read:issue, read:repository, and read:user</source>
        <extracomment>The names after the colon are Gitea token scopes; keep them as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating token...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountRowText</name>
    <message>
        <source>Last: %1</source>
        <extracomment>Account row: when the account&apos;s pull requests were last fetched, e.g. &quot;3 hours ago&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last: %1 · %2</source>
        <extracomment>Account row: the last fetch, then the request budget the server announced</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>Title of the confirmation before an account is deleted; %1 is the account&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSaving</name>
    <message>
        <source>Failed to save token: %1</source>
        <extracomment>%1 says why, such as the keyring being locked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid token or server URL. Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsCommand</name>
    <message>
        <source>accounts: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no account with the id or name &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>accounts %1 takes one account id or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAccountCommand</name>
    <message>
        <source>accounts add reads the token from standard input only: pipe it in and pass --token-stdin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add: unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add: unexpected argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add: %1 needs a value</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add: %1 given twice</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of the provider names the command line takes: &quot;github, gitlab, gitea or github-enterprise&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub accounts always use %1; --base-url is for GitLab, Gitea and GitHub Enterprise Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gitea accounts need --base-url, the server&apos;s API address (for example https://gitea.example.com/api/v1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub Enterprise Server accounts need --base-url, the server&apos;s address (for example https://github.example.com; HOST/api/v3 is taken too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add needs --provider %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown provider &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add needs a non-blank --name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts add needs --token-stdin and the token on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: The token will be sent unencrypted (plain http to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token (input hidden, end with Enter): </source>
        <extracomment>The prompt for the token typed in the terminal; what is typed is not shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no token on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <extracomment>%1 is the account&apos;s name and provider, %2 its id</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancelledError</name>
    <message>
        <source>Operation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>config takes at most a key and a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (known: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes true or false, not &apos;%2&apos;</source>
        <extracomment>%1 is a setting&apos;s name; true and false are typed as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number of seconds from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is a setting&apos;s name, %2 the values it takes (typed as they are)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quorril --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quorril [COMMAND] [OPTIONS]

Pull requests (GitLab: merge requests) awaiting your review, from GitHub, GitHub
Enterprise Server, GitLab and Gitea/Forgejo accounts.

Commands:
  list [--json] [--demo]   fetch once and print the list as the menu shows it
  accounts [--json]        list the accounts
  accounts add --provider PROVIDER --name NAME [--base-url URL] --token-stdin
                           check the token piped in against the server, keep it in the
                           keyring and add the account; PROVIDER is github, gitlab,
                           gitea or github-enterprise (GitHub Enterprise Server);
                           --base-url: the API address of a GitLab or Gitea server, or
                           the address of an Enterprise Server (https://HOST); required
                           for Gitea and Enterprise Server
  accounts remove|enable|disable ID-or-NAME
                           remove an account and its token, or switch it on or off
  config [KEY [VALUE]]     show or change a setting
  status [--json | --waybar] [--follow]
                           what the running Quorril shows, for status bars; --follow
                           prints a line after every change (exit 3: not running)
  snooze URL [--for DURATION]
                           put the entry with this address out of sight until it
                           changes, or for DURATION: 30m, 2h, 1d, 1w (at most a year)
  wake URL                 bring a snoozed entry back
  snoozed [--json]         list the snoozed entries
  --help                   show this text
  --version                show the version

Options:
  --verbose                print log lines, debug included, on standard error

Settings: isDemoMode, refreshInterval (seconds), sortNewestFirst, filterDrafts,
groupByRepo, excludedLabels (comma-separated), hasCompletedOnboarding,
notifyNewReviews, trayIconStyle (auto, light or dark), excludedRepositories
(comma-separated owner/name patterns, * as wildcard), hideBots, teamRequests
(show, apart or hide), sortWaitingLongestFirst.
</source>
        <extracomment>The command line&apos;s help. Command names, option names, setting names and the values typed after them (github, auto, show…) stay as they are; keep lines within 80 columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Re-requested: you requested changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: you approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: you commented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: you requested changes on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: you approved on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: you commented on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks: passing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks: failing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks: running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested from you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested from you and team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested from team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested from a team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting less than a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Failing</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: its checks fail</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-requested</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: my review is asked again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: a draft pull request</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>The keyring cannot be read. Check that it is running, then retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your GitLab token is invalid or expired. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Gitea token is invalid or expired. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your token is invalid or expired. Please update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied. Please check your token permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitLab API rate limit exceeded. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gitea API rate limit exceeded. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL error. Check your network security settings or try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out. Your connection may be slow or unstable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You appear to be offline. Check your internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server error. The service may be temporarily unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FetchCollector</name>
    <message>
        <source>No token found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitHubService</name>
    <message>
        <source>Unknown GraphQL error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty page announces more results</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next page has no cursor</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next-page cursor repeats an earlier one</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitLabService</name>
    <message>
        <source>the next page is not a page number</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 does not follow page %2</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next-page link is not a valid address</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next-page link leads to another server</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the next-page link repeats an earlier page</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient permissions: %1</source>
        <extracomment>%1 is the server&apos;s own explanation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <extracomment>%1 is the reason the network layer or the server gave</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access token not found. Please restart the app to configure your token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid API URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response from API: %1.</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;the next page has no cursor&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response from API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unauthorized. Please check your access token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access forbidden. Check token permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out. Check your connection or try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL/TLS error. Check your network security settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>cancelled</source>
        <extracomment>Why a network request brought no answer: it was called off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes (1024 × 1024 bytes)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size in kibibytes (1024 bytes)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response is larger than %1.</source>
        <extracomment>%1 is a size such as &quot;5 MiB&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Keyring error: %1</source>
        <extracomment>%1 is the keyring service&apos;s own description of the failure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save token to keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete token from keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid token data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring is locked. Unlock it to load pull requests.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibsecretStore</name>
    <message>
        <source>The keyring gave no secret for the item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enabled accounts. Add one with &apos;quorril accounts add&apos;, or run &apos;quorril list --demo&apos; to see sample data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListReport</name>
    <message>
        <source>%1#%2  %3  by %4</source>
        <extracomment>A pull request in the plain list: repository, number, title and author&apos;s login</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  [draft]</source>
        <extracomment>%1 is a pull request&apos;s line in the plain list, marked as a draft</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading</source>
        <extracomment>An account&apos;s state in the plain list: its pull requests are being fetched</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>An account&apos;s state in the plain list: not fetched yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pull requests awaiting review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unknown repository)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account %1 (%2): %3 - %4</source>
        <extracomment>An account in the plain list: its name, provider and state, then the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <extracomment>Updated less than a minute ago</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updated %1</source>
        <extracomment>%1 says how long ago, such as &quot;2 h ago&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, updated %2</source>
        <extracomment>What a screen reader says for a list row: %1 the entry, %2 how long ago</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListWindowTitle</name>
    <message>
        <source>No system tray found: Quorril keeps running when this window is closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginItemService</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <extracomment>%1 is the path of the user&apos;s autostart folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuContent</name>
    <message>
        <source>Team Requests (%1)</source>
        <extracomment>Tray submenu of requests made to my teams only; %1 is how many</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Tray menu command that fetches the pull requests again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh pull requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Tray menu command that ends the application</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRows</name>
    <message>
        <source>Loading pull requests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load pull requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not updated: %1</source>
        <extracomment>%1 lists the names of the accounts whose refresh failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Token</source>
        <extracomment>Tray menu command that opens the account&apos;s token setting</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Tray menu command that fetches the pull requests again after an error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Connection</source>
        <extracomment>Tray menu heading when the computer is offline</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your internet connection and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All caught up!</source>
        <extracomment>Tray menu line when no pull request awaits my review</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Accounts</source>
        <extracomment>Tray menu heading when no account is set up</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account to see pull requests awaiting your review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account...</source>
        <extracomment>Tray menu command that opens the window to add an account</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PullRequestEntry</name>
    <message>
        <source>%1 in %2 by %3</source>
        <extracomment>Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author&apos;s login</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not updated since yesterday at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not updated since yesterday, %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not updated since %1</source>
        <extracomment>%1 is a time of day today, or a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is the author&apos;s login</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>The pull request is a draft</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PullRequestMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message>
        <source>Rate limit reached for %1; next refresh at %2</source>
        <extracomment>%1 is the account&apos;s name, %2 a time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests for %3</source>
        <extracomment>%1 and %2 are counts, %3 is the account&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests</source>
        <extracomment>%1 and %2 are counts</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first %1 review requests for %2</source>
        <extracomment>%1 is a count, %2 is the account&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first %1 review requests</source>
        <extracomment>%1 is a count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API requests left: %1 of %2 (resets %3)</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left; %3 is the time the budget resets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API requests left: %1 of %2</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshIntervalChoices</name>
    <message numerus="yes">
        <source>Custom (%n minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1 minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones; %1 is a number of minutes with a fraction, such as 7.5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Refresh interval picker: one of the standard intervals</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotificationContent</name>
    <message>
        <source>%1 #%2 · by %3</source>
        <extracomment>Notification body: %1 is the repository, %2 the pull request&apos;s number, %3 its author&apos;s login</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Last line of a notification listing the first titles of new review requests</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotifier</name>
    <message>
        <source>Open</source>
        <extracomment>Notification button that opens the new pull request, or the list of them</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecretServiceCalls</name>
    <message>
        <source>The keyring is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No D-Bus session bus to reach the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event loop does not run GLib (is QT_NO_GLIB set?)</source>
        <extracomment>QT_NO_GLIB is the name of an environment variable</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring reported a failure without saying why</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not save settings: %1 is not a valid settings file</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save settings: cannot write %1</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>Could Not Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quorril is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus name %1 belongs to another program that does not answer as Quorril (%2)</source>
        <extracomment>%1 is a D-Bus name, %2 the error the other program gave</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Snooze</name>
    <message>
        <source>a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)</source>
        <extracomment>Ends a command-line error about a snooze length; the units m, h, d and w stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnoozeCommand</name>
    <message>
        <source>warning: %1 is unreadable; nothing is snoozed, and the next change rewrites it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until it changes</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a web address; give the entry&apos;s address as the menu&apos;s &quot;Copy URL&quot; gives it, starting with http:// or https://</source>
        <extracomment>%1 is the command (snooze or wake); &quot;Copy URL&quot; is the tray menu&apos;s command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snooze: --for needs a duration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snooze: &apos;%1&apos; is not a duration; give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snooze needs the address of an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snooze: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed %1 until it changes.</source>
        <extracomment>%1 is the entry&apos;s address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed %1 until %2.</source>
        <extracomment>%1 is the entry&apos;s address, %2 a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorril has not listed it yet: it is hidden once a refresh lists it, and forgotten at a refresh that finds it no longer awaits your review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wake needs the address of an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wake: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not snoozed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woke %1.</source>
        <extracomment>%1 is the entry&apos;s address, no longer snoozed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snoozed: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is snoozed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnoozeMenu</name>
    <message>
        <source>Wake Up</source>
        <extracomment>Command that ends a pull request&apos;s snooze at once</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Submenu that hides a pull request from the list for a while</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnoozeTexts</name>
    <message>
        <source>Until It Changes</source>
        <extracomment>Snooze menu entry: hide the pull request until it is updated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a Day</source>
        <extracomment>Snooze menu entry: hide the pull request for one day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a Week</source>
        <extracomment>Snooze menu entry: hide the pull request for one week</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed (%1)</source>
        <extracomment>Menu section of snoozed pull requests; %1 is how many</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until it changes</source>
        <extracomment>When a snoozed pull request comes back: once it is updated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>When a snoozed pull request comes back; %1 is a date and time</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Usage: quorril status [--json | --waybar] [--follow]</source>
        <extracomment>Only &quot;Usage:&quot; is words; the rest is typed as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: --json and --waybar exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost the connection to the session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorril is not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Quorril is not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenValidation</name>
    <message>
        <source>Missing required &apos;repo&apos; scope. Please create a Classic Personal Access Token with &apos;repo&apos; scope.</source>
        <extracomment>&apos;repo&apos; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, for example https://github.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <extracomment>The token could not be checked at all; %1 says why, such as a network failure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission validation failed: %1</source>
        <extracomment>The token&apos;s scopes could not be checked; %1 says why, such as a network failure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing required &apos;read_api&apos; scope</source>
        <extracomment>&apos;read_api&apos; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing required &apos;read:repository&apos; scope</source>
        <extracomment>&apos;read:repository&apos; is the name of a Gitea token scope; keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid token. Please check your access token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server error (HTTP %1)</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenVault</name>
    <message>
        <source>Quorril access token (%1)</source>
        <extracomment>Name of the keyring item that holds an account&apos;s access token, as keyring managers such as Seahorse show it; %1 is the account&apos;s internal key</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken tray description: %1 is the count or account state, %2 e.g. &quot;Refreshing&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message numerus="yes">
        <source>%n pull requests awaiting review</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing</source>
        <extracomment>Tray tooltip&apos;s second line while the pull requests are being fetched</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts configured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AboutSettingsTab</name>
    <message>
        <source>Version</source>
        <extracomment>About tab: the application&apos;s version and build number follow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <extracomment>About tab: section on supporting the application&apos;s development with money</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you find this app useful, consider supporting its development!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <extracomment>Button that opens the developer&apos;s donation page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AccountFormDialog</name>
    <message>
        <source>Account Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Work GitHub, Personal GitLab</source>
        <extracomment>Placeholder of the account name field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The token will be sent unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Token →</source>
        <extracomment>Link that opens the service&apos;s page for creating an access token</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AccountRowView</name>
    <message>
        <source>Enabled</source>
        <extracomment>Accessible name of the check box that turns an account on or off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens an account&apos;s menu of further actions (Edit, Delete)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Account menu entry that opens the account form</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Account menu entry that removes the account, after a confirmation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove the account and its token. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AccountsListView</name>
    <message>
        <source>No accounts configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account to start tracking pull requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Button that opens the menu of services to add an account for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The token of %1 is missing from the keyring, so the account cannot be edited. Remove the account and add it again with a new token, or cancel to keep it as it is.</source>
        <extracomment>%1 is the account&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyring Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AccountsSettingsTab</name>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure your Git service accounts to track pull requests across multiple providers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AdvancedSettingsTab</name>
    <message>
        <source>Preview</source>
        <extracomment>Settings section title: trying the application with sample data</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable demo mode to preview the app with sample pull requests. No account configuration required. Perfect for screenshots and app store reviews.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::DisplaySettingsTab</name>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull requests are sorted by their last updated date. Choose whether to show the newest or oldest PRs first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Newest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest waiting first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the pull requests that have waited longest for your review first, in place of the newest or oldest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names (case-insensitive). Supported by GitHub, GitLab, and Gitea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Draft PRs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude Labels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bug, wontfix, dependencies</source>
        <extracomment>Placeholder: example pull request label names, comma-separated; the user&apos;s own labels are matched exactly, so keep names a project in this language would use</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude Repositories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated owner/name, case-insensitive; * matches anything.</source>
        <extracomment>&quot;owner/name&quot; stands for how a repository is written, such as acme/docs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Requests from Bots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show with mine</source>
        <extracomment>Team review requests are listed together with the user&apos;s own requests</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show apart</source>
        <extracomment>Team review requests are listed in a group of their own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Team review requests are not listed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team review requests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize pull requests by repository name for easier navigation across multiple projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by Repository</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic follows the desktop&apos;s light or dark style and is light on GNOME&apos;s top bar. Choose Light for a dark panel or Dark for a light one if the icon is hard to see.</source>
        <extracomment>&quot;Automatic&quot;, &quot;Light&quot; and &quot;Dark&quot; name the choices of the Icon Color picker below</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Tray icon style that follows the desktop&apos;s light or dark style</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Tray icon style: a light icon, for dark panels</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Tray icon style: a dark icon, for light panels</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::GeneralSettingsTab</name>
    <message>
        <source>Startup</source>
        <extracomment>Settings section title: what happens when the user logs in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically start Quorril when you log in to your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Settings section title: how often pull requests are fetched (not software updates)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the app checks for new pull requests. More frequent updates may impact battery life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a desktop notification when a pull request newly asks for your review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify about new review requests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::ListDetailsPane</name>
    <message>
        <source>Select a pull request to see its details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::ListWindow</name>
    <message>
        <source>Search by title, repository, author or label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search pull requests</source>
        <extracomment>The search field&apos;s name for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull requests</source>
        <extracomment>The list&apos;s name for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Command on a list entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy URL</source>
        <extracomment>Command on a list entry: copies its web address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Command on a list entry: hides it for a while</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Button that fetches the pull requests again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <extracomment>Button that opens the settings window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button that ends Quorril, tray included</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>How many entries the search leaves of all of them</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::OnboardingWindow</name>
    <message>
        <source>Welcome to Quorril</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Git service provider to get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that opens the account form for the chosen provider</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::ProviderCard</name>
    <message>
        <source>Self-hosted</source>
        <extracomment>Under a provider&apos;s name: the user runs that server themselves</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Settings tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Settings tab: sorting, filtering, grouping and the tray icon&apos;s look</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>Settings tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Settings tab: the application&apos;s name, version and support page</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorril::Shell</name>
    <message>
        <source>no system tray is available; the tray icon cannot be shown until one starts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
