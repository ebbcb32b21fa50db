<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutText</name>
    <message>
        <source>Unknown</source>
        <extracomment>Version or build number that is not known</extracomment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>AccountFormContent</name>
    <message>
        <source>• Use a Classic Personal Access Token</source>
        <translation>• Verwenden Sie ein persönliches Zugriffstoken (klassisch)</translation>
    </message>
    <message>
        <source>• Required scope: repo</source>
        <extracomment>&quot;repo&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Erforderlicher Bereich: repo</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Account form button that stores the changed account</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add %1 Account</source>
        <extracomment>Title of the account form; %1 is the service, such as GitHub or GitLab</extracomment>
        <translation>%1-Konto hinzufügen</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Account form button that stores the new account</extracomment>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Configure your %1 account to track pull requests.</source>
        <extracomment>%1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Richten Sie Ihr %1-Konto ein, um Pull Requests zu verfolgen.</translation>
    </message>
    <message>
        <source>Enter the address of your GitHub Enterprise Server</source>
        <translation>Geben Sie die Adresse Ihres GitHub Enterprise Server ein</translation>
    </message>
    <message>
        <source>• Required scope: read_api</source>
        <extracomment>&quot;read_api&quot; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>• Erforderlicher Bereich: read_api</translation>
    </message>
    <message>
        <source>Enter the base API URL for your %1 instance</source>
        <extracomment>%1 is the service, such as Gitea</extracomment>
        <translation>Geben Sie die API-Basis-URL Ihrer %1-Instanz ein</translation>
    </message>
    <message>
        <source>Requires: Gitea 1.22.0+ or Forgejo 10.0+</source>
        <extracomment>The oldest server versions that work with the application</extracomment>
        <translation>Erfordert: Gitea 1.22.0+ oder Forgejo 10.0+</translation>
    </message>
    <message>
        <source>Enter your token</source>
        <extracomment>Placeholder of the access token field</extracomment>
        <translation>Token eingeben</translation>
    </message>
    <message>
        <source>• Required scopes: read:issue, read:repository, and read:user</source>
        <extracomment>The names after the colon are Gitea token scopes; keep them as they are</extracomment>
        <translation>• Erforderliche Bereiche: read:issue, read:repository und read:user</translation>
    </message>
    <message>
        <source>Saving account...</source>
        <translation>Konto wird gespeichert...</translation>
    </message>
    <message>
        <source>Validating token...</source>
        <translation>Token wird geprüft...</translation>
    </message>
    <message>
        <source>• Optional scope: read:org, to name the teams asked</source>
        <extracomment>&quot;read:org&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Optionaler Bereich: read:org, um die angefragten Teams zu nennen</translation>
    </message>
</context>
<context>
    <name>AccountRowText</name>
    <message>
        <source>Last: %1</source>
        <extracomment>Account row: when the account&apos;s pull requests were last fetched, e.g. &quot;3 hours ago&quot;</extracomment>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>Last: %1 · %2</source>
        <extracomment>Account row: the last fetch, then the request budget the server announced</extracomment>
        <translation>Zuletzt: %1 · %2</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>Title of the confirmation before an account is deleted; %1 is the account&apos;s name</extracomment>
        <translation>%1 löschen?</translation>
    </message>
</context>
<context>
    <name>AccountSaving</name>
    <message>
        <source>Failed to save token: %1</source>
        <extracomment>%1 says why, such as the keyring being locked</extracomment>
        <translation>Das Token konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Invalid token or server URL. Please check and try again.</source>
        <translation>Ungültiges Token oder ungültige Server-URL. Bitte prüfen Sie die Angaben und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>AccountsCommand</name>
    <message>
        <source>accounts: unexpected argument &apos;%1&apos;</source>
        <translation>accounts: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No accounts configured.</source>
        <translation>Keine Konten eingerichtet.</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>no account with the id or name &apos;%1&apos;</source>
        <translation>kein Konto mit der ID oder dem Namen &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation>
            <numerusform>%n Konto heißt &apos;%1&apos;; geben Sie stattdessen seine ID an: %2</numerusform>
            <numerusform>%n Konten heißen &apos;%1&apos;; geben Sie stattdessen eine ihrer IDs an: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>accounts %1 takes one account id or name</source>
        <translation>accounts %1 erwartet eine Konto-ID oder einen Kontonamen</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>Enabled %1</source>
        <translation>%1 aktiviert</translation>
    </message>
    <message>
        <source>Disabled %1</source>
        <translation>%1 deaktiviert</translation>
    </message>
</context>
<context>
    <name>AddAccountCommand</name>
    <message>
        <source>accounts add reads the token from standard input only: pipe it in and pass --token-stdin</source>
        <translation>accounts add liest das Token nur von der Standardeingabe: Leiten Sie es per Pipe ein und geben Sie --token-stdin an</translation>
    </message>
    <message>
        <source>accounts add: unknown option &apos;%1&apos;</source>
        <translation>accounts add: unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>accounts add: unexpected argument</source>
        <translation>accounts add: unerwartetes Argument</translation>
    </message>
    <message>
        <source>accounts add: %1 needs a value</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>accounts add: %1 given twice</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of the provider names the command line takes: &quot;github, gitlab, gitea or github-enterprise&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>GitHub accounts always use %1; --base-url is for GitLab, Gitea and GitHub Enterprise Server</source>
        <translation>GitHub-Konten verwenden immer %1; --base-url ist für GitLab, Gitea und GitHub Enterprise Server gedacht</translation>
    </message>
    <message>
        <source>Gitea accounts need --base-url, the server&apos;s API address (for example https://gitea.example.com/api/v1)</source>
        <translation>Gitea-Konten brauchen --base-url, die API-Adresse des Servers (zum Beispiel https://gitea.example.com/api/v1)</translation>
    </message>
    <message>
        <source>GitHub Enterprise Server accounts need --base-url, the server&apos;s address (for example https://github.example.com; HOST/api/v3 is taken too)</source>
        <translation>Konten bei GitHub Enterprise Server brauchen --base-url, die Adresse des Servers (zum Beispiel https://github.example.com; HOST/api/v3 wird auch angenommen)</translation>
    </message>
    <message>
        <source>accounts add needs --provider %1</source>
        <translation>accounts add braucht --provider %1</translation>
    </message>
    <message>
        <source>unknown provider &apos;%1&apos; (%2)</source>
        <translation>unbekannter Anbieter &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>accounts add needs a non-blank --name</source>
        <translation>accounts add braucht einen nicht leeren --name</translation>
    </message>
    <message>
        <source>accounts add needs --token-stdin and the token on standard input</source>
        <translation>accounts add braucht --token-stdin und das Token auf der Standardeingabe</translation>
    </message>
    <message>
        <source>warning: The token will be sent unencrypted (plain http to %1)</source>
        <translation>Warnung: Das Token wird unverschlüsselt gesendet (einfaches http an %1)</translation>
    </message>
    <message>
        <source>Token (input hidden, end with Enter): </source>
        <extracomment>The prompt for the token typed in the terminal; what is typed is not shown</extracomment>
        <translation>Token (Eingabe verborgen, mit Eingabetaste abschließen): </translation>
    </message>
    <message>
        <source>no token on standard input</source>
        <translation>kein Token auf der Standardeingabe</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <extracomment>%1 is the account&apos;s name and provider, %2 its id</extracomment>
        <translation>%1 %2 hinzugefügt</translation>
    </message>
</context>
<context>
    <name>CancelledError</name>
    <message>
        <source>Operation cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>config takes at most a key and a value</source>
        <translation>config erwartet höchstens einen Schlüssel und einen Wert</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (known: %2)</source>
        <translation>unbekannte Einstellung &apos;%1&apos; (bekannt: %2)</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &apos;%2&apos;</source>
        <extracomment>%1 is a setting&apos;s name; true and false are typed as they are</extracomment>
        <translation>%1 erwartet true oder false, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 erwartet eine Anzahl Sekunden von %2 bis %3, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is a setting&apos;s name, %2 the values it takes (typed as they are)</extracomment>
        <translation>%1 erwartet %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Try &apos;quorril --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit &apos;quorril --help&apos;.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 nimmt eine ganze Zahl von %2 bis %3, nicht &apos;%4&apos;</translation>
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
(show, apart or hide), sortWaitingLongestFirst, menuEntryLimit (3 to 50).
</source>
        <extracomment>The command line&apos;s help. Command names, option names, setting names and the values typed after them (github, auto, show…) stay as they are; keep lines within 80 columns.</extracomment>
        <translation>Aufruf: quorril [BEFEHL] [OPTIONEN]

Pull Requests (GitLab: Merge Requests), die auf Ihr Review warten, aus Konten
bei GitHub, GitHub Enterprise Server, GitLab und Gitea/Forgejo.

Befehle:
  list [--json] [--demo]   einmal abrufen und die Liste wie im Menü ausgeben
  accounts [--json]        die Konten auflisten
  accounts add --provider ANBIETER --name NAME [--base-url URL] --token-stdin
                           das per Pipe übergebene Token beim Server prüfen, im
                           Schlüsselbund ablegen und das Konto hinzufügen;
                           ANBIETER ist github, gitlab, gitea oder
                           github-enterprise (GitHub Enterprise Server);
                           --base-url: die API-Adresse eines GitLab- oder
                           Gitea-Servers, bei Enterprise Server die Adresse des
                           Servers (https://HOST); nötig für Gitea und
                           Enterprise Server
  accounts remove|enable|disable ID-oder-NAME
                           ein Konto samt Token entfernen oder es ein- oder
                           ausschalten
  config [SCHLÜSSEL [WERT]]
                           eine Einstellung anzeigen oder ändern
  status [--json | --waybar] [--follow]
                           was das laufende Quorril anzeigt, für Statusleisten;
                           --follow gibt nach jeder Änderung eine Zeile aus
                           (Exit-Code 3: läuft nicht)
  snooze URL [--for DAUER]
                           den Eintrag mit dieser Adresse ausblenden, bis er
                           sich ändert, oder für DAUER: 30m, 2h, 1d, 1w
                           (höchstens ein Jahr)
  wake URL                 einen zurückgestellten Eintrag wieder anzeigen
  snoozed [--json]         die zurückgestellten Einträge auflisten
  --help                   diesen Text anzeigen
  --version                die Version anzeigen

Optionen:
  --verbose                Protokollzeilen samt Debug-Ausgaben auf der
                           Standardfehlerausgabe ausgeben

Einstellungen: isDemoMode, refreshInterval (Sekunden), sortNewestFirst,
filterDrafts, groupByRepo, excludedLabels (durch Kommas getrennt),
hasCompletedOnboarding, notifyNewReviews, trayIconStyle (auto, light oder dark),
excludedRepositories (durch Kommas getrennte Muster Besitzer/Name, * als
Platzhalter), hideBots, teamRequests (show, apart oder hide),
sortWaitingLongestFirst, menuEntryLimit (3 bis 50).
</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Re-requested: you requested changes</source>
        <translation>Erneut angefragt: Sie haben Änderungen angefordert</translation>
    </message>
    <message>
        <source>Re-requested: you approved</source>
        <translation>Erneut angefragt: Sie haben genehmigt</translation>
    </message>
    <message>
        <source>Re-requested: you commented</source>
        <translation>Erneut angefragt: Sie haben kommentiert</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed</source>
        <translation>Erneut angefragt: Ihr Review wurde verworfen</translation>
    </message>
    <message>
        <source>Re-requested: you requested changes on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Erneut angefragt: Sie haben am %1 Änderungen angefordert</translation>
    </message>
    <message>
        <source>Re-requested: you approved on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Erneut angefragt: Sie haben am %1 genehmigt</translation>
    </message>
    <message>
        <source>Re-requested: you commented on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Erneut angefragt: Sie haben am %1 kommentiert</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Erneut angefragt: Ihr Review wurde am %1 verworfen</translation>
    </message>
    <message>
        <source>Checks: passing</source>
        <translation>Checks: erfolgreich</translation>
    </message>
    <message>
        <source>Checks: failing</source>
        <translation>Checks: fehlgeschlagen</translation>
    </message>
    <message>
        <source>Checks: running</source>
        <translation>Checks: laufen</translation>
    </message>
    <message>
        <source>Requested from you</source>
        <translation>Bei Ihnen angefragt</translation>
    </message>
    <message>
        <source>Requested from you and team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Bei Ihnen und Team %1 angefragt</translation>
    </message>
    <message>
        <source>Requested from team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Bei Team %1 angefragt</translation>
    </message>
    <message>
        <source>Requested from a team</source>
        <translation>Bei einem Team angefragt</translation>
    </message>
    <message>
        <source>Waiting less than a minute</source>
        <translation>Wartet seit weniger als einer Minute</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation>
            <numerusform>Wartet seit %n Minute</numerusform>
            <numerusform>Wartet seit %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation>
            <numerusform>Wartet seit %n Stunde</numerusform>
            <numerusform>Wartet seit %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation>
            <numerusform>Wartet seit %n Tag</numerusform>
            <numerusform>Wartet seit %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Failing</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: its checks fail</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Re-requested</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: my review is asked again</extracomment>
        <translation>Erneut angefragt</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: a draft pull request</extracomment>
        <translation>Entwurf</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>The keyring cannot be read. Check that it is running, then retry.</source>
        <translation>Der Schlüsselbund kann nicht gelesen werden. Prüfen Sie, ob er läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Your GitLab token is invalid or expired. Please update it.</source>
        <translation>Ihr GitLab-Token ist ungültig oder abgelaufen. Bitte aktualisieren Sie es.</translation>
    </message>
    <message>
        <source>Your Gitea token is invalid or expired. Please update it.</source>
        <translation>Ihr Gitea-Token ist ungültig oder abgelaufen. Bitte aktualisieren Sie es.</translation>
    </message>
    <message>
        <source>Your token is invalid or expired. Please update it.</source>
        <translation>Ihr Token ist ungültig oder abgelaufen. Bitte aktualisieren Sie es.</translation>
    </message>
    <message>
        <source>Access denied. Please check your token permissions.</source>
        <translation>Zugriff verweigert. Bitte prüfen Sie die Berechtigungen Ihres Tokens.</translation>
    </message>
    <message>
        <source>GitLab API rate limit exceeded. Try again later.</source>
        <translation>GitLab-API-Ratenlimit überschritten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Gitea API rate limit exceeded. Try again later.</source>
        <translation>Gitea-API-Ratenlimit überschritten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>API-Ratenlimit überschritten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>SSL error. Check your network security settings or try again.</source>
        <translation>SSL-Fehler. Prüfen Sie Ihre Netzwerk-Sicherheitseinstellungen oder versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Keine Internetverbindung. Prüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Server nicht erreichbar. Prüfen Sie Ihre DNS- oder Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Request timed out. Your connection may be slow or unstable.</source>
        <translation>Zeitüberschreitung der Anfrage. Ihre Verbindung ist möglicherweise langsam oder instabil.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Verbindung fehlgeschlagen. Der Server ist möglicherweise nicht erreichbar.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your internet connection.</source>
        <translation>Sie scheinen offline zu sein. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Network error. Check your connection and try again.</source>
        <translation>Netzwerkfehler. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Server error. The service may be temporarily unavailable.</source>
        <translation>Serverfehler. Der Dienst ist möglicherweise vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FetchCollector</name>
    <message>
        <source>No token found</source>
        <translation>Kein Token gefunden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>GitHubService</name>
    <message>
        <source>Unknown GraphQL error</source>
        <translation>Unbekannter GraphQL-Fehler</translation>
    </message>
    <message>
        <source>an empty page announces more results</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>eine leere Seite kündigt weitere Ergebnisse an</translation>
    </message>
    <message>
        <source>the next page has no cursor</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>die nächste Seite hat keinen Cursor</translation>
    </message>
    <message>
        <source>the next-page cursor repeats an earlier one</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>der Cursor der nächsten Seite wiederholt einen früheren</translation>
    </message>
</context>
<context>
    <name>GitLabService</name>
    <message>
        <source>the next page is not a page number</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>die nächste Seite ist keine Seitenzahl</translation>
    </message>
    <message>
        <source>page %1 does not follow page %2</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>Seite %1 folgt nicht auf Seite %2</translation>
    </message>
    <message>
        <source>the next-page link is not a valid address</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>der Link zur nächsten Seite ist keine gültige Adresse</translation>
    </message>
    <message>
        <source>the next-page link leads to another server</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>der Link zur nächsten Seite führt zu einem anderen Server</translation>
    </message>
    <message>
        <source>the next-page link repeats an earlier page</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>der Link zur nächsten Seite wiederholt eine frühere Seite</translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>API-Ratenlimit überschritten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again now.</source>
        <translation>API-Ratenlimit überschritten. Sie können es jetzt erneut versuchen.</translation>
    </message>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation>
            <numerusform>API-Ratenlimit überschritten. Versuchen Sie es in %n Minute erneut.</numerusform>
            <numerusform>API-Ratenlimit überschritten. Versuchen Sie es in %n Minuten erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>HTTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Insufficient permissions: %1</source>
        <extracomment>%1 is the server&apos;s own explanation</extracomment>
        <translation>Unzureichende Berechtigungen: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <extracomment>%1 is the reason the network layer or the server gave</extracomment>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Access token not found. Please restart the app to configure your token.</source>
        <translation>Zugriffstoken nicht gefunden. Bitte starten Sie die App neu, um Ihr Token einzurichten.</translation>
    </message>
    <message>
        <source>Invalid API URL.</source>
        <translation>Ungültige API-URL.</translation>
    </message>
    <message>
        <source>Invalid response from API: %1.</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;the next page has no cursor&quot;</extracomment>
        <translation>Ungültige Antwort der API: %1.</translation>
    </message>
    <message>
        <source>Invalid response from API.</source>
        <translation>Ungültige Antwort der API.</translation>
    </message>
    <message>
        <source>Unauthorized. Please check your access token.</source>
        <translation>Nicht autorisiert. Bitte prüfen Sie Ihr Zugriffstoken.</translation>
    </message>
    <message>
        <source>Access forbidden. Check token permissions.</source>
        <translation>Zugriff verweigert. Prüfen Sie die Berechtigungen des Tokens.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Keine Internetverbindung. Prüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Request timed out. Check your connection or try again.</source>
        <translation>Zeitüberschreitung der Anfrage. Prüfen Sie Ihre Verbindung oder versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Server nicht erreichbar. Prüfen Sie Ihre DNS- oder Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Verbindung fehlgeschlagen. Der Server ist möglicherweise nicht erreichbar.</translation>
    </message>
    <message>
        <source>SSL/TLS error. Check your network security settings.</source>
        <translation>SSL/TLS-Fehler. Prüfen Sie Ihre Netzwerk-Sicherheitseinstellungen.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>cancelled</source>
        <extracomment>Why a network request brought no answer: it was called off</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes (1024 × 1024 bytes)</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size in kibibytes (1024 bytes)</extracomment>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <source>The response is larger than %1.</source>
        <extracomment>%1 is a size such as &quot;5 MiB&quot;</extracomment>
        <translation>Die Antwort ist größer als %1.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Keyring error: %1</source>
        <extracomment>%1 is the keyring service&apos;s own description of the failure</extracomment>
        <translation>Fehler im Schlüsselbund: %1</translation>
    </message>
    <message>
        <source>Unable to save token to keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Das Token konnte nicht im Schlüsselbund gespeichert werden (Status: %1)</translation>
    </message>
    <message>
        <source>Unable to delete token from keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Das Token konnte nicht aus dem Schlüsselbund gelöscht werden (Status: %1)</translation>
    </message>
    <message>
        <source>Invalid token data</source>
        <translation>Ungültige Token-Daten</translation>
    </message>
    <message>
        <source>The keyring is locked. Unlock it to load pull requests.</source>
        <translation>Der Schlüsselbund ist gesperrt. Entsperren Sie ihn, um Pull Requests zu laden.</translation>
    </message>
</context>
<context>
    <name>LibsecretStore</name>
    <message>
        <source>The keyring gave no secret for the item</source>
        <translation>Der Schlüsselbund lieferte kein Geheimnis für den Eintrag</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unexpected argument &apos;%1&apos;</source>
        <translation>list: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No enabled accounts. Add one with &apos;quorril accounts add&apos;, or run &apos;quorril list --demo&apos; to see sample data.</source>
        <translation>Keine aktivierten Konten. Fügen Sie mit &apos;quorril accounts add&apos; eines hinzu oder führen Sie &apos;quorril list --demo&apos; aus, um Beispieldaten zu sehen.</translation>
    </message>
</context>
<context>
    <name>ListReport</name>
    <message>
        <source>%1#%2  %3  by %4</source>
        <extracomment>A pull request in the plain list: repository, number, title and author&apos;s login</extracomment>
        <translation>%1#%2  %3  von %4</translation>
    </message>
    <message>
        <source>%1  [draft]</source>
        <extracomment>%1 is a pull request&apos;s line in the plain list, marked as a draft</extracomment>
        <translation>%1  [Entwurf]</translation>
    </message>
    <message>
        <source>success</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>loading</source>
        <extracomment>An account&apos;s state in the plain list: its pull requests are being fetched</extracomment>
        <translation>wird geladen</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>An account&apos;s state in the plain list: not fetched yet</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>No pull requests awaiting review.</source>
        <translation>Keine Pull Requests warten auf Review.</translation>
    </message>
    <message>
        <source>(unknown repository)</source>
        <translation>(unbekanntes Repository)</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3 - %4</source>
        <extracomment>An account in the plain list: its name, provider and state, then the error</extracomment>
        <translation>Konto %1 (%2): %3 - %4</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3</source>
        <translation>Konto %1 (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation>
            <numerusform>Zurückgestellt: %n (quorril snoozed listet ihn auf)</numerusform>
            <numerusform>Zurückgestellt: %n (quorril snoozed listet sie auf)</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>vor %n Std.</numerusform>
            <numerusform>vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>vor %n Tg.</numerusform>
            <numerusform>vor %n Tg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>vor %n Mon.</numerusform>
            <numerusform>vor %n Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>vor %n J.</numerusform>
            <numerusform>vor %n J.</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <extracomment>Updated less than a minute ago</extracomment>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>updated %1</source>
        <extracomment>%1 says how long ago, such as &quot;2 h ago&quot;</extracomment>
        <translation>aktualisiert %1</translation>
    </message>
    <message>
        <source>%1, updated %2</source>
        <extracomment>What a screen reader says for a list row: %1 the entry, %2 how long ago</extracomment>
        <translation>%1, aktualisiert %2</translation>
    </message>
</context>
<context>
    <name>ListWindowTitle</name>
    <message>
        <source>No system tray found: Quorril keeps running when this window is closed.</source>
        <translation>Kein Systembereich gefunden: Quorril läuft weiter, wenn dieses Fenster geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>LoginItemService</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <extracomment>%1 is the path of the user&apos;s autostart folder</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>MenuContent</name>
    <message>
        <source>Team Requests (%1)</source>
        <extracomment>Tray menu header of requests made to my teams only; %1 is how many</extracomment>
        <translation>Team-Anfragen (%1)</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Tray menu command that fetches the pull requests again</extracomment>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Refresh pull requests</source>
        <translation>Pull Requests aktualisieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Tray menu command that ends the application</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show All %1 in the List Window…</source>
        <extracomment>Tray menu command after the first entries; %1 is how many entries there are in all</extracomment>
        <translation>Alle %1 im Listenfenster zeigen…</translation>
    </message>
</context>
<context>
    <name>MenuRows</name>
    <message>
        <source>Loading pull requests...</source>
        <translation>Pull Requests werden geladen...</translation>
    </message>
    <message>
        <source>Unable to load pull requests</source>
        <translation>Pull Requests konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Not updated: %1</source>
        <extracomment>%1 lists the names of the accounts whose refresh failed</extracomment>
        <translation>Nicht aktualisiert: %1</translation>
    </message>
    <message>
        <source>Update Token</source>
        <extracomment>Tray menu command that opens the account&apos;s token setting</extracomment>
        <translation>Token aktualisieren</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Tray menu command that fetches the pull requests again after an error</extracomment>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No Connection</source>
        <extracomment>Tray menu heading when the computer is offline</extracomment>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Check your internet connection and try again</source>
        <translation>Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <extracomment>Tray menu line when no pull request awaits my review</extracomment>
        <translation>Alles erledigt!</translation>
    </message>
    <message>
        <source>No Accounts</source>
        <extracomment>Tray menu heading when no account is set up</extracomment>
        <translation>Keine Konten</translation>
    </message>
    <message>
        <source>Add an account to see pull requests awaiting your review</source>
        <translation>Fügen Sie ein Konto hinzu, um Pull Requests zu sehen, die auf Ihr Review warten</translation>
    </message>
    <message>
        <source>Add Account...</source>
        <extracomment>Tray menu command that opens the window to add an account</extracomment>
        <translation>Konto hinzufügen...</translation>
    </message>
</context>
<context>
    <name>PullRequestEntry</name>
    <message>
        <source>%1 in %2 by %3</source>
        <extracomment>Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author&apos;s login</extracomment>
        <translation>%1 in %2 von %3</translation>
    </message>
    <message>
        <source>Not updated since yesterday at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Nicht aktualisiert seit gestern um %1</translation>
    </message>
    <message>
        <source>Not updated since yesterday, %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Nicht aktualisiert seit gestern, %1</translation>
    </message>
    <message>
        <source>Not updated since %1</source>
        <extracomment>%1 is a time of day today, or a date and time</extracomment>
        <translation>Nicht aktualisiert seit %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is the author&apos;s login</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>The pull request is a draft</extracomment>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Created %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Aktualisiert: %1</translation>
    </message>
</context>
<context>
    <name>PullRequestMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message>
        <source>Rate limit reached for %1; next refresh at %2</source>
        <extracomment>%1 is the account&apos;s name, %2 a time of day, with the day when not today</extracomment>
        <translation>Ratenlimit für %1 erreicht; nächste Aktualisierung um %2</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests for %3</source>
        <extracomment>%1 and %2 are counts, %3 is the account&apos;s name</extracomment>
        <translation>Angezeigt werden die ersten %1 von %2 Review-Anfragen für %3</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests</source>
        <extracomment>%1 and %2 are counts</extracomment>
        <translation>Angezeigt werden die ersten %1 von %2 Review-Anfragen</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests for %2</source>
        <extracomment>%1 is a count, %2 is the account&apos;s name</extracomment>
        <translation>Angezeigt werden die ersten %1 Review-Anfragen für %2</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests</source>
        <extracomment>%1 is a count</extracomment>
        <translation>Angezeigt werden die ersten %1 Review-Anfragen</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2 (resets %3)</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left; %3 is the time the budget resets</extracomment>
        <translation>Verbleibende API-Anfragen: %1 von %2 (zurückgesetzt um %3)</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left</extracomment>
        <translation>Verbleibende API-Anfragen: %1 von %2</translation>
    </message>
    <message>
        <source>Team names need the read:org scope</source>
        <translation>Teamnamen brauchen den Bereich read:org</translation>
    </message>
    <message>
        <source>Some pull requests are hidden: authorise the token for your organisations&apos; single sign-on</source>
        <translation>Einige Pull-Requests sind verborgen: Autorisiere das Token für das Single Sign-on deiner Organisationen</translation>
    </message>
    <message>
        <source>Some pull requests of %1 are hidden: authorise the token for its single sign-on</source>
        <extracomment>%1 is the name of an organisation on GitHub</extracomment>
        <translation>Einige Pull-Requests von %1 sind verborgen: Autorisiere das Token für dessen Single Sign-on</translation>
    </message>
</context>
<context>
    <name>RefreshIntervalChoices</name>
    <message numerus="yes">
        <source>Custom (%n minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones</extracomment>
        <translation>
            <numerusform>Benutzerdefiniert (%n Minute)</numerusform>
            <numerusform>Benutzerdefiniert (%n Minuten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1 minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones; %1 is a number of minutes with a fraction, such as 7.5</extracomment>
        <translation>Benutzerdefiniert (%1 Minuten)</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Refresh interval picker: one of the standard intervals</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotificationContent</name>
    <message>
        <source>%1 #%2 · by %3</source>
        <extracomment>Notification body: %1 is the repository, %2 the pull request&apos;s number, %3 its author&apos;s login</extracomment>
        <translation>%1 #%2 · von %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Last line of a notification listing the first titles of new review requests</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation>
            <numerusform>%n neue Review-Anfrage</numerusform>
            <numerusform>%n neue Review-Anfragen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotifier</name>
    <message>
        <source>Open</source>
        <extracomment>Notification button that opens the new pull request, or the list of them</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SecretServiceCalls</name>
    <message>
        <source>The keyring is locked</source>
        <translation>Der Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>No D-Bus session bus to reach the keyring</source>
        <translation>Kein D-Bus-Sitzungsbus, über den der Schlüsselbund erreichbar wäre</translation>
    </message>
    <message>
        <source>The event loop does not run GLib (is QT_NO_GLIB set?)</source>
        <extracomment>QT_NO_GLIB is the name of an environment variable</extracomment>
        <translation>Die Ereignisschleife läuft nicht mit GLib (ist QT_NO_GLIB gesetzt?)</translation>
    </message>
    <message>
        <source>The keyring reported a failure without saying why</source>
        <translation>Der Schlüsselbund meldete einen Fehler ohne Angabe von Gründen</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not save settings: %1 is not a valid settings file</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Einstellungen konnten nicht gespeichert werden: %1 ist keine gültige Einstellungsdatei</translation>
    </message>
    <message>
        <source>Could not save settings: cannot write %1</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Einstellungen konnten nicht gespeichert werden: %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>Could Not Save Settings</source>
        <translation>Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quorril is already running</source>
        <translation>Quorril läuft bereits</translation>
    </message>
    <message>
        <source>the session bus name %1 belongs to another program that does not answer as Quorril (%2)</source>
        <extracomment>%1 is a D-Bus name, %2 the error the other program gave</extracomment>
        <translation>der Sitzungsbus-Name %1 gehört einem anderen Programm, das nicht als Quorril antwortet (%2)</translation>
    </message>
</context>
<context>
    <name>Snooze</name>
    <message>
        <source>a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)</source>
        <extracomment>Ends a command-line error about a snooze length; the units m, h, d and w stay as they are</extracomment>
        <translation>eine ganze Zahl und eine Einheit: m (Minuten), h (Stunden), d (Tage) oder w (Wochen), etwa 30m, 2h, 1d oder 1w; mehr als null und höchstens ein Jahr (365d)</translation>
    </message>
</context>
<context>
    <name>SnoozeCommand</name>
    <message>
        <source>warning: %1 is unreadable; nothing is snoozed, and the next change rewrites it</source>
        <translation>Warnung: %1 ist nicht lesbar; nichts ist zurückgestellt, und die nächste Änderung schreibt die Datei neu</translation>
    </message>
    <message>
        <source>until it changes</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries</extracomment>
        <translation>bis zur nächsten Änderung</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time</extracomment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a web address; give the entry&apos;s address as the menu&apos;s &quot;Copy URL&quot; gives it, starting with http:// or https://</source>
        <extracomment>%1 is the command (snooze or wake); &quot;Copy URL&quot; is the tray menu&apos;s command</extracomment>
        <translation>%1: &apos;%2&apos; ist keine Webadresse; geben Sie die Adresse des Eintrags so an, wie &quot;URL kopieren&quot; im Menü sie liefert, beginnend mit http:// oder https://</translation>
    </message>
    <message>
        <source>snooze: --for needs a duration: %1</source>
        <translation>snooze: --for braucht eine Dauer: %1</translation>
    </message>
    <message>
        <source>snooze: &apos;%1&apos; is not a duration; give %2</source>
        <translation>snooze: &apos;%1&apos; ist keine Dauer; erwartet wird %2</translation>
    </message>
    <message>
        <source>snooze needs the address of an entry</source>
        <translation>snooze braucht die Adresse eines Eintrags</translation>
    </message>
    <message>
        <source>snooze: unexpected argument &apos;%1&apos;</source>
        <translation>snooze: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Snoozed %1 until it changes.</source>
        <extracomment>%1 is the entry&apos;s address</extracomment>
        <translation>%1 zurückgestellt bis zur nächsten Änderung.</translation>
    </message>
    <message>
        <source>Snoozed %1 until %2.</source>
        <extracomment>%1 is the entry&apos;s address, %2 a date and time</extracomment>
        <translation>%1 zurückgestellt bis %2.</translation>
    </message>
    <message>
        <source>Quorril has not listed it yet: it is hidden once a refresh lists it, and forgotten at a refresh that finds it no longer awaits your review.</source>
        <translation>Quorril hat diesen Eintrag noch nicht aufgelistet: Er wird ausgeblendet, sobald eine Aktualisierung ihn auflistet, und vergessen, sobald eine Aktualisierung feststellt, dass er nicht mehr auf Ihr Review wartet.</translation>
    </message>
    <message>
        <source>wake needs the address of an entry</source>
        <translation>wake braucht die Adresse eines Eintrags</translation>
    </message>
    <message>
        <source>wake: unexpected argument &apos;%1&apos;</source>
        <translation>wake: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not snoozed</source>
        <translation>%1 ist nicht zurückgestellt</translation>
    </message>
    <message>
        <source>Woke %1.</source>
        <extracomment>%1 is the entry&apos;s address, no longer snoozed</extracomment>
        <translation>%1 wird wieder angezeigt.</translation>
    </message>
    <message>
        <source>snoozed: unexpected argument &apos;%1&apos;</source>
        <translation>snoozed: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Nothing is snoozed.</source>
        <translation>Keine zurückgestellten Einträge.</translation>
    </message>
</context>
<context>
    <name>SnoozeMenu</name>
    <message>
        <source>Wake Up</source>
        <extracomment>Command that ends a pull request&apos;s snooze at once</extracomment>
        <translation>Wieder anzeigen</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Submenu that hides a pull request from the list for a while</extracomment>
        <translation>Zurückstellen</translation>
    </message>
</context>
<context>
    <name>SnoozeTexts</name>
    <message>
        <source>Until It Changes</source>
        <extracomment>Snooze menu entry: hide the pull request until it is updated</extracomment>
        <translation>Bis zur nächsten Änderung</translation>
    </message>
    <message>
        <source>For a Day</source>
        <extracomment>Snooze menu entry: hide the pull request for one day</extracomment>
        <translation>Für einen Tag</translation>
    </message>
    <message>
        <source>For a Week</source>
        <extracomment>Snooze menu entry: hide the pull request for one week</extracomment>
        <translation>Für eine Woche</translation>
    </message>
    <message>
        <source>Snoozed (%1)</source>
        <extracomment>Menu section of snoozed pull requests; %1 is how many</extracomment>
        <translation>Zurückgestellt (%1)</translation>
    </message>
    <message>
        <source>Until it changes</source>
        <extracomment>When a snoozed pull request comes back: once it is updated</extracomment>
        <translation>Bis zur nächsten Änderung</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>When a snoozed pull request comes back; %1 is a date and time</extracomment>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Snooze Until It Changes</source>
        <extracomment>Command among a pull request&apos;s details: hide it until it is updated</extracomment>
        <translation>Zurückstellen, bis er sich ändert</translation>
    </message>
    <message>
        <source>Snooze for a Day</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one day</extracomment>
        <translation>Einen Tag zurückstellen</translation>
    </message>
    <message>
        <source>Snooze for a Week</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one week</extracomment>
        <translation>Eine Woche zurückstellen</translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation>
            <numerusform>%n PR wartet auf Review</numerusform>
            <numerusform>%n PRs warten auf Review</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Usage: quorril status [--json | --waybar] [--follow]</source>
        <extracomment>Only &quot;Usage:&quot; is words; the rest is typed as it is</extracomment>
        <translation>Aufruf: quorril status [--json | --waybar] [--follow]</translation>
    </message>
    <message>
        <source>status: unexpected argument &apos;%1&apos;</source>
        <translation>status: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>status: --json and --waybar exclude each other</source>
        <translation>status: --json und --waybar schließen einander aus</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>lost the connection to the session bus</source>
        <translation>Verbindung zum Sitzungsbus verloren</translation>
    </message>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril läuft nicht</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril läuft nicht</translation>
    </message>
</context>
<context>
    <name>TokenValidation</name>
    <message>
        <source>Missing required &apos;repo&apos; scope. Please create a Classic Personal Access Token with &apos;repo&apos; scope.</source>
        <extracomment>&apos;repo&apos; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>Der erforderliche Bereich &apos;repo&apos; fehlt. Bitte erstellen Sie ein persönliches Zugriffstoken (klassisch) mit dem Bereich &apos;repo&apos;.</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, for example https://github.example.com</source>
        <translation>Geben Sie die Adresse des Servers ein, zum Beispiel https://github.example.com</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <extracomment>The token could not be checked at all; %1 says why, such as a network failure</extracomment>
        <translation>Prüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Permission validation failed: %1</source>
        <extracomment>The token&apos;s scopes could not be checked; %1 says why, such as a network failure</extracomment>
        <translation>Prüfung der Berechtigungen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Missing required &apos;read_api&apos; scope</source>
        <extracomment>&apos;read_api&apos; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>Erforderlicher Bereich &apos;read_api&apos; fehlt</translation>
    </message>
    <message>
        <source>Missing required &apos;read:repository&apos; scope</source>
        <extracomment>&apos;read:repository&apos; is the name of a Gitea token scope; keep it as it is</extracomment>
        <translation>Erforderlicher Bereich &apos;read:repository&apos; fehlt</translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation>Ungültige Serverantwort</translation>
    </message>
    <message>
        <source>Invalid token. Please check your access token.</source>
        <translation>Ungültiges Token. Bitte prüfen Sie Ihr Zugriffstoken.</translation>
    </message>
    <message>
        <source>Server error (HTTP %1)</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Serverfehler (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>TokenVault</name>
    <message>
        <source>Quorril access token (%1)</source>
        <extracomment>Name of the keyring item that holds an account&apos;s access token, as keyring managers such as Seahorse show it; %1 is the account&apos;s internal key</extracomment>
        <translation>Quorril-Zugriffstoken (%1)</translation>
    </message>
</context>
<context>
    <name>TrayClipboard</name>
    <message>
        <source>The address could not be copied: on Wayland only a focused window may use the clipboard. Install wl-clipboard, or copy it from the list window.</source>
        <extracomment>Notification when Copy URL from the tray menu cannot reach the clipboard</extracomment>
        <translation>Die Adresse konnte nicht kopiert werden: Unter Wayland darf nur ein Fenster mit Fokus die Zwischenablage benutzen. Installieren Sie wl-clipboard oder kopieren Sie sie im Listenfenster.</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken tray description: %1 is the count or account state, %2 e.g. &quot;Refreshing&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message numerus="yes">
        <source>%n pull requests awaiting review</source>
        <translation>
            <numerusform>%n Pull Request wartet auf Review</numerusform>
            <numerusform>%n Pull Requests warten auf Review</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing</source>
        <extracomment>Tray tooltip&apos;s second line while the pull requests are being fetched</extracomment>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>No accounts configured</source>
        <translation>Keine Konten eingerichtet</translation>
    </message>
</context>
<context>
    <name>quorril::AboutSettingsTab</name>
    <message>
        <source>Version</source>
        <extracomment>About tab: the application&apos;s version and build number follow</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Anwendungs-ID</translation>
    </message>
    <message>
        <source>Support</source>
        <extracomment>About tab: section on supporting the application&apos;s development with money</extracomment>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>If you find this app useful, consider supporting its development!</source>
        <translation>Wenn Sie diese App nützlich finden, unterstützen Sie doch ihre Entwicklung!</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <extracomment>Button that opens the developer&apos;s donation page</extracomment>
        <translation>Buy Me a Coffee</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea.</source>
        <translation>Eine App für den Systembereich, die Pull Requests auf GitHub, GitLab und Gitea verfolgt.</translation>
    </message>
</context>
<context>
    <name>quorril::AccountFormDialog</name>
    <message>
        <source>Account Name:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>e.g., Work GitHub, Personal GitLab</source>
        <extracomment>Placeholder of the account name field</extracomment>
        <translation>z. B. GitHub Arbeit, GitLab privat</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>Server-URL:</translation>
    </message>
    <message>
        <source>The token will be sent unencrypted</source>
        <translation>Das Token wird unverschlüsselt gesendet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Zugriffstoken:</translation>
    </message>
    <message>
        <source>Create Token →</source>
        <extracomment>Link that opens the service&apos;s page for creating an access token</extracomment>
        <translation>Token erstellen →</translation>
    </message>
</context>
<context>
    <name>quorril::AccountRowView</name>
    <message>
        <source>Enabled</source>
        <extracomment>Accessible name of the check box that turns an account on or off</extracomment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disable this account</source>
        <translation>Dieses Konto deaktivieren</translation>
    </message>
    <message>
        <source>Enable this account</source>
        <translation>Dieses Konto aktivieren</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens an account&apos;s menu of further actions (Edit, Delete)</extracomment>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Account menu entry that opens the account form</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Account menu entry that removes the account, after a confirmation</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>This will remove the account and its token. This action cannot be undone.</source>
        <translation>Dadurch werden das Konto und sein Token entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsListView</name>
    <message>
        <source>No accounts configured</source>
        <translation>Keine Konten eingerichtet</translation>
    </message>
    <message>
        <source>Add an account to start tracking pull requests</source>
        <translation>Fügen Sie ein Konto hinzu, um Pull Requests zu verfolgen</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Button that opens the menu of services to add an account for</extracomment>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Token Missing</source>
        <translation>Token fehlt</translation>
    </message>
    <message>
        <source>The token of %1 is missing from the keyring, so the account cannot be edited. Remove the account and add it again with a new token, or cancel to keep it as it is.</source>
        <extracomment>%1 is the account&apos;s name</extracomment>
        <translation>Das Token von %1 fehlt im Schlüsselbund, daher kann das Konto nicht bearbeitet werden. Entfernen Sie das Konto und fügen Sie es mit einem neuen Token wieder hinzu, oder brechen Sie ab, um es unverändert zu lassen.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keyring Unavailable</source>
        <translation>Schlüsselbund nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsSettingsTab</name>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Configure your Git service accounts to track pull requests across multiple providers.</source>
        <translation>Richten Sie Ihre Konten bei Git-Diensten ein, um Pull Requests über mehrere Anbieter hinweg zu verfolgen.</translation>
    </message>
</context>
<context>
    <name>quorril::AdvancedSettingsTab</name>
    <message>
        <source>Preview</source>
        <extracomment>Settings section title: trying the application with sample data</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Enable demo mode to preview the app with sample pull requests. No account configuration required. Perfect for screenshots and app store reviews.</source>
        <translation>Aktivieren Sie den Demomodus, um die App mit Beispiel-Pull-Requests auszuprobieren. Kein Konto erforderlich. Ideal für Bildschirmfotos und App-Store-Bewertungen.</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demomodus</translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation>
            <numerusform>%n Konto hat Fehler</numerusform>
            <numerusform>%n Konten haben Fehler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::DisplaySettingsTab</name>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Pull requests are sorted by their last updated date. Choose whether to show the newest or oldest PRs first.</source>
        <translation>Pull Requests werden nach dem Datum ihrer letzten Aktualisierung sortiert. Wählen Sie, ob die neuesten oder die ältesten PRs zuerst erscheinen.</translation>
    </message>
    <message>
        <source>Sort Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Longest waiting first</source>
        <translation>Am längsten wartende zuerst</translation>
    </message>
    <message>
        <source>Put the pull requests that have waited longest for your review first, in place of the newest or oldest first.</source>
        <translation>Die Pull Requests, die am längsten auf Ihr Review warten, zuerst anzeigen statt der neuesten oder ältesten.</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names (case-insensitive). Supported by GitHub, GitLab, and Gitea.</source>
        <translation>PR-Entwürfe ausblenden und PRs mit bestimmten Labels ausschließen. Geben Sie Label-Namen durch Kommas getrennt ein (Groß-/Kleinschreibung egal). Unterstützt von GitHub, GitLab und Gitea.</translation>
    </message>
    <message>
        <source>Hide Draft PRs</source>
        <translation>PR-Entwürfe ausblenden</translation>
    </message>
    <message>
        <source>Exclude Labels:</source>
        <translation>Labels ausschließen:</translation>
    </message>
    <message>
        <source>bug, wontfix, dependencies</source>
        <extracomment>Placeholder: example pull request label names, comma-separated; the user&apos;s own labels are matched exactly, so keep names a project in this language would use</extracomment>
        <translation>bug, wontfix, dependencies</translation>
    </message>
    <message>
        <source>Exclude Repositories:</source>
        <translation>Repositorys ausschließen:</translation>
    </message>
    <message>
        <source>Comma-separated owner/name, case-insensitive; * matches anything.</source>
        <extracomment>&quot;owner/name&quot; stands for how a repository is written, such as acme/docs</extracomment>
        <translation>Besitzer/Name, durch Kommas getrennt, Groß-/Kleinschreibung egal; * passt auf alles.</translation>
    </message>
    <message>
        <source>Hide Requests from Bots</source>
        <translation>PRs von Bots ausblenden</translation>
    </message>
    <message>
        <source>Show with mine</source>
        <extracomment>Team review requests are listed together with the user&apos;s own requests</extracomment>
        <translation>Mit eigenen anzeigen</translation>
    </message>
    <message>
        <source>Show apart</source>
        <extracomment>Team review requests are listed in a group of their own</extracomment>
        <translation>Getrennt anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Team review requests are not listed</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Team review requests:</source>
        <translation>Team-Review-Anfragen:</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Organize pull requests by repository name for easier navigation across multiple projects.</source>
        <translation>Pull Requests nach Repository-Namen ordnen, um sich in mehreren Projekten leichter zurechtzufinden.</translation>
    </message>
    <message>
        <source>Group by Repository</source>
        <translation>Nach Repository gruppieren</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Symbol im Systembereich</translation>
    </message>
    <message>
        <source>Automatic follows the desktop&apos;s light or dark style and is light on GNOME&apos;s top bar. Choose Light for a dark panel or Dark for a light one if the icon is hard to see.</source>
        <extracomment>&quot;Automatic&quot;, &quot;Light&quot; and &quot;Dark&quot; name the choices of the Icon Color picker below</extracomment>
        <translation>„Automatisch“ folgt dem hellen oder dunklen Stil der Arbeitsumgebung und ist in der oberen Leiste von GNOME hell. Wählen Sie „Hell“ für eine dunkle Leiste oder „Dunkel“ für eine helle, wenn das Symbol schwer zu erkennen ist.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Tray icon style that follows the desktop&apos;s light or dark style</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Tray icon style: a light icon, for dark panels</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Tray icon style: a dark icon, for light panels</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>Symbolfarbe</translation>
    </message>
    <message>
        <source>The menu lists this many pull requests; the list window shows them all.</source>
        <translation>So viele Pull Requests zeigt das Menü; das Listenfenster zeigt alle.</translation>
    </message>
    <message>
        <source>Entries in the menu</source>
        <extracomment>How many pull requests the tray menu lists before &quot;Show All&quot;</extracomment>
        <translation>Einträge im Menü</translation>
    </message>
</context>
<context>
    <name>quorril::GeneralSettingsTab</name>
    <message>
        <source>Startup</source>
        <extracomment>Settings section title: what happens when the user logs in</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Automatically start Quorril when you log in to your computer.</source>
        <translation>Quorril automatisch starten, wenn Sie sich am Computer anmelden.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Settings section title: how often pull requests are fetched (not software updates)</extracomment>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>How often the app checks for new pull requests. More frequent updates may impact battery life.</source>
        <translation>Wie oft die App nach neuen Pull Requests sucht. Häufigere Aktualisierungen können die Akkulaufzeit verkürzen.</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show a desktop notification when a pull request newly asks for your review.</source>
        <translation>Eine Desktop-Benachrichtigung anzeigen, wenn ein Pull Request neu auf Ihr Review wartet.</translation>
    </message>
    <message>
        <source>Notify about new review requests</source>
        <translation>Über neue Review-Anfragen benachrichtigen</translation>
    </message>
</context>
<context>
    <name>quorril::ListDetailsPane</name>
    <message>
        <source>Select a pull request to see its details.</source>
        <translation>Wählen Sie einen Pull Request aus, um seine Details zu sehen.</translation>
    </message>
</context>
<context>
    <name>quorril::ListWindow</name>
    <message>
        <source>Search by title, repository, author or label</source>
        <translation>Nach Titel, Repository, Autor oder Label suchen</translation>
    </message>
    <message>
        <source>Search pull requests</source>
        <extracomment>The search field&apos;s name for screen readers</extracomment>
        <translation>Pull Requests durchsuchen</translation>
    </message>
    <message>
        <source>Pull requests</source>
        <extracomment>The list&apos;s name for screen readers</extracomment>
        <translation>Pull Requests</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Command on a list entry</extracomment>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <extracomment>Command on a list entry: copies its web address</extracomment>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Command on a list entry: hides it for a while</extracomment>
        <translation>Zurückstellen</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Button that fetches the pull requests again</extracomment>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <extracomment>Button that opens the settings window</extracomment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button that ends Quorril, tray included</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>How many entries the search leaves of all of them</extracomment>
        <translation>%1 von %2 angezeigt</translation>
    </message>
</context>
<context>
    <name>quorril::OnboardingWindow</name>
    <message>
        <source>Welcome to Quorril</source>
        <translation>Willkommen bei Quorril</translation>
    </message>
    <message>
        <source>Select your Git service provider to get started</source>
        <translation>Wählen Sie Ihren Git-Dienst, um zu beginnen</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that opens the account form for the chosen provider</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Erste Schritte</translation>
    </message>
</context>
<context>
    <name>quorril::ProviderCard</name>
    <message>
        <source>Self-hosted</source>
        <extracomment>Under a provider&apos;s name: the user runs that server themselves</extracomment>
        <translation>Selbst gehostet</translation>
    </message>
</context>
<context>
    <name>quorril::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Settings tab</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Settings tab: sorting, filtering, grouping and the tray icon&apos;s look</extracomment>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>Settings tab</extracomment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Settings tab: the application&apos;s name, version and support page</extracomment>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>quorril::Shell</name>
    <message>
        <source>no system tray is available; the tray icon cannot be shown until one starts</source>
        <translation>kein Systembereich verfügbar; das Symbol kann erst angezeigt werden, wenn einer gestartet wird</translation>
    </message>
</context>
</TS>
