<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutText</name>
    <message>
        <source>Unknown</source>
        <extracomment>Version or build number that is not known</extracomment>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>AccountFormContent</name>
    <message>
        <source>• Use a Classic Personal Access Token</source>
        <translation>• Utilisez un jeton d’accès personnel (classique)</translation>
    </message>
    <message>
        <source>• Required scope: repo</source>
        <extracomment>&quot;repo&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Portée requise&#xa0;: repo</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Modifier le compte</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Account form button that stores the changed account</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add %1 Account</source>
        <extracomment>Title of the account form; %1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Ajouter un compte %1</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Account form button that stores the new account</extracomment>
        <translation>Ajouter le compte</translation>
    </message>
    <message>
        <source>Configure your %1 account to track pull requests.</source>
        <extracomment>%1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Configurez votre compte %1 pour suivre les demandes de tirage.</translation>
    </message>
    <message>
        <source>Enter the address of your GitHub Enterprise Server</source>
        <translation>Saisissez l’adresse de votre GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>• Required scope: read_api</source>
        <extracomment>&quot;read_api&quot; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>• Portée requise&#xa0;: read_api</translation>
    </message>
    <message>
        <source>Enter the base API URL for your %1 instance</source>
        <extracomment>%1 is the service, such as Gitea</extracomment>
        <translation>Saisissez l’URL de base de l’API de votre instance %1</translation>
    </message>
    <message>
        <source>Requires: Gitea 1.22.0+ or Forgejo 10.0+</source>
        <extracomment>The oldest server versions that work with the application</extracomment>
        <translation>Requis&#xa0;: Gitea 1.22.0+ ou Forgejo 10.0+</translation>
    </message>
    <message>
        <source>Enter your token</source>
        <extracomment>Placeholder of the access token field</extracomment>
        <translation>Saisissez votre jeton</translation>
    </message>
    <message>
        <source>• Required scopes: read:issue, read:repository, and read:user</source>
        <extracomment>The names after the colon are Gitea token scopes; keep them as they are</extracomment>
        <translation>• Portées requises&#xa0;: read:issue, read:repository et read:user</translation>
    </message>
    <message>
        <source>Saving account...</source>
        <translation>Enregistrement du compte...</translation>
    </message>
    <message>
        <source>Validating token...</source>
        <translation>Validation du jeton...</translation>
    </message>
    <message>
        <source>• Optional scope: read:org, to name the teams asked</source>
        <extracomment>&quot;read:org&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Portée facultative : read:org, pour nommer les équipes sollicitées</translation>
    </message>
</context>
<context>
    <name>AccountRowText</name>
    <message>
        <source>Last: %1</source>
        <extracomment>Account row: when the account&apos;s pull requests were last fetched, e.g. &quot;3 hours ago&quot;</extracomment>
        <translation>Actualisé %1</translation>
    </message>
    <message>
        <source>Last: %1 · %2</source>
        <extracomment>Account row: the last fetch, then the request budget the server announced</extracomment>
        <translation>Actualisé %1 · %2</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Actualisation...</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>Title of the confirmation before an account is deleted; %1 is the account&apos;s name</extracomment>
        <translation>Supprimer %1&#x202f;?</translation>
    </message>
</context>
<context>
    <name>AccountSaving</name>
    <message>
        <source>Failed to save token: %1</source>
        <extracomment>%1 says why, such as the keyring being locked</extracomment>
        <translation>Impossible d’enregistrer le jeton&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid token or server URL. Please check and try again.</source>
        <translation>Jeton ou URL du serveur non valide. Vérifiez-les et réessayez.</translation>
    </message>
</context>
<context>
    <name>AccountsCommand</name>
    <message>
        <source>accounts: unexpected argument &apos;%1&apos;</source>
        <translation>accounts&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No accounts configured.</source>
        <translation>Aucun compte configuré.</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>no account with the id or name &apos;%1&apos;</source>
        <translation>aucun compte avec l’identifiant ou le nom «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation>
            <numerusform>%n compte s’appelle «&#xa0;%1&#xa0;»&#x202f;; donnez plutôt son identifiant&#xa0;: %2</numerusform>
            <numerusform>%n comptes s’appellent «&#xa0;%1&#xa0;»&#x202f;; donnez plutôt l’identifiant de l’un d’eux&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>accounts %1 takes one account id or name</source>
        <translation>accounts %1 attend un seul identifiant ou nom de compte</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Compte %1 supprimé</translation>
    </message>
    <message>
        <source>Enabled %1</source>
        <translation>Compte %1 activé</translation>
    </message>
    <message>
        <source>Disabled %1</source>
        <translation>Compte %1 désactivé</translation>
    </message>
</context>
<context>
    <name>AddAccountCommand</name>
    <message>
        <source>accounts add reads the token from standard input only: pipe it in and pass --token-stdin</source>
        <translation>accounts add ne lit le jeton que sur l’entrée standard&#xa0;: transmettez-le par un tube et ajoutez --token-stdin</translation>
    </message>
    <message>
        <source>accounts add: unknown option &apos;%1&apos;</source>
        <translation>accounts add&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>accounts add: unexpected argument</source>
        <translation>accounts add&#xa0;: argument inattendu</translation>
    </message>
    <message>
        <source>accounts add: %1 needs a value</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add&#xa0;: %1 attend une valeur</translation>
    </message>
    <message>
        <source>accounts add: %1 given twice</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add&#xa0;: %1 donné deux fois</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of the provider names the command line takes: &quot;github, gitlab, gitea or github-enterprise&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>GitHub accounts always use %1; --base-url is for GitLab, Gitea and GitHub Enterprise Server</source>
        <translation>Les comptes GitHub utilisent toujours %1&#x202f;; --base-url sert pour GitLab, Gitea et GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>Gitea accounts need --base-url, the server&apos;s API address (for example https://gitea.example.com/api/v1)</source>
        <translation>Les comptes Gitea requièrent --base-url, l’adresse de l’API du serveur (par exemple https://gitea.example.com/api/v1)</translation>
    </message>
    <message>
        <source>GitHub Enterprise Server accounts need --base-url, the server&apos;s address (for example https://github.example.com; HOST/api/v3 is taken too)</source>
        <translation>Les comptes GitHub Enterprise Server requièrent --base-url, l’adresse du serveur (par exemple https://github.example.com&#x202f;; HÔTE/api/v3 est aussi accepté)</translation>
    </message>
    <message>
        <source>accounts add needs --provider %1</source>
        <translation>accounts add requiert --provider %1</translation>
    </message>
    <message>
        <source>unknown provider &apos;%1&apos; (%2)</source>
        <translation>service inconnu «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>accounts add needs a non-blank --name</source>
        <translation>accounts add requiert un --name non vide</translation>
    </message>
    <message>
        <source>accounts add needs --token-stdin and the token on standard input</source>
        <translation>accounts add requiert --token-stdin et le jeton sur l’entrée standard</translation>
    </message>
    <message>
        <source>warning: The token will be sent unencrypted (plain http to %1)</source>
        <translation>avertissement&#xa0;: le jeton sera envoyé sans chiffrement (http simple vers %1)</translation>
    </message>
    <message>
        <source>Token (input hidden, end with Enter): </source>
        <extracomment>The prompt for the token typed in the terminal; what is typed is not shown</extracomment>
        <translation>Jeton (saisie masquée, validez avec Entrée)&#xa0;: </translation>
    </message>
    <message>
        <source>no token on standard input</source>
        <translation>aucun jeton sur l’entrée standard</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <extracomment>%1 is the account&apos;s name and provider, %2 its id</extracomment>
        <translation>Compte %1 ajouté (identifiant %2)</translation>
    </message>
</context>
<context>
    <name>CancelledError</name>
    <message>
        <source>Operation cancelled</source>
        <translation>Opération annulée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>config takes at most a key and a value</source>
        <translation>config attend au plus une clé et une valeur</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (known: %2)</source>
        <translation>paramètre inconnu «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &apos;%2&apos;</source>
        <extracomment>%1 is a setting&apos;s name; true and false are typed as they are</extracomment>
        <translation>%1 attend true ou false, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 attend un nombre de secondes de %2 à %3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is a setting&apos;s name, %2 the values it takes (typed as they are)</extracomment>
        <translation>%1 attend %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;quorril --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;quorril --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 prend un nombre entier de %2 à %3, pas « %4 »</translation>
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
        <translation>Utilisation&#xa0;: quorril [COMMANDE] [OPTIONS]

Demandes de tirage (GitLab&#xa0;: demandes de fusion) en attente de votre revue,
issues de comptes GitHub, GitHub Enterprise Server, GitLab et Gitea/Forgejo.

Commandes&#xa0;:
  list [--json] [--demo]   actualise une fois et affiche la liste comme le menu
  accounts [--json]        liste les comptes
  accounts add --provider SERVICE --name NOM [--base-url URL] --token-stdin
                           vérifie auprès du serveur le jeton reçu par un tube,
                           le garde dans le trousseau et ajoute le compte&#x202f;;
                           SERVICE vaut github, gitlab, gitea ou
                           github-enterprise (GitHub Enterprise Server)&#x202f;;
                           --base-url&#xa0;: l’adresse de l’API d’un serveur GitLab
                           ou Gitea, ou l’adresse d’un Enterprise Server
                           (https://HÔTE)&#x202f;; obligatoire pour Gitea et
                           Enterprise Server
  accounts remove|enable|disable ID-ou-NOM
                           supprime un compte et son jeton, ou l’active ou le
                           désactive
  config [CLÉ [VALEUR]]    affiche ou modifie un paramètre
  status [--json | --waybar] [--follow]
                           ce qu’affiche Quorril en cours d’exécution, pour les
                           barres d’état&#x202f;; --follow écrit une ligne à chaque
                           changement (code de sortie 3&#xa0;: Quorril non lancé)
  snooze URL [--for DURÉE]
                           met hors de vue l’entrée à cette adresse jusqu’à sa
                           modification, ou pour DURÉE&#xa0;: 30m, 2h, 1d, 1w
                           (au plus un an)
  wake URL                 réactive une entrée en veille
  snoozed [--json]         liste les entrées en veille
  --help                   affiche ce texte
  --version                affiche la version

Options&#xa0;:
  --verbose                écrit les lignes du journal, débogage compris, sur
                           la sortie d’erreur standard

Paramètres&#xa0;: isDemoMode, refreshInterval (secondes), sortNewestFirst,
filterDrafts, groupByRepo, excludedLabels (séparées par des virgules),
hasCompletedOnboarding, notifyNewReviews, trayIconStyle (auto, light ou dark),
excludedRepositories (motifs propriétaire/nom séparés par des virgules, * comme
joker), hideBots, teamRequests (show, apart ou hide), sortWaitingLongestFirst, menuEntryLimit (3 à 50).
</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Re-requested: you requested changes</source>
        <translation>Revue redemandée&#xa0;: vous aviez demandé des modifications</translation>
    </message>
    <message>
        <source>Re-requested: you approved</source>
        <translation>Revue redemandée&#xa0;: vous aviez approuvé</translation>
    </message>
    <message>
        <source>Re-requested: you commented</source>
        <translation>Revue redemandée&#xa0;: vous aviez commenté</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed</source>
        <translation>Revue redemandée&#xa0;: votre revue avait été rejetée</translation>
    </message>
    <message>
        <source>Re-requested: you requested changes on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revue redemandée&#xa0;: vous aviez demandé des modifications le %1</translation>
    </message>
    <message>
        <source>Re-requested: you approved on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revue redemandée&#xa0;: vous aviez approuvé le %1</translation>
    </message>
    <message>
        <source>Re-requested: you commented on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revue redemandée&#xa0;: vous aviez commenté le %1</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revue redemandée&#xa0;: votre revue avait été rejetée le %1</translation>
    </message>
    <message>
        <source>Checks: passing</source>
        <translation>Vérifications&#xa0;: réussies</translation>
    </message>
    <message>
        <source>Checks: failing</source>
        <translation>Vérifications&#xa0;: en échec</translation>
    </message>
    <message>
        <source>Checks: running</source>
        <translation>Vérifications&#xa0;: en cours</translation>
    </message>
    <message>
        <source>Requested from you</source>
        <translation>Revue demandée&#xa0;: vous</translation>
    </message>
    <message>
        <source>Requested from you and team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Revue demandée&#xa0;: vous et l’équipe %1</translation>
    </message>
    <message>
        <source>Requested from team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Revue demandée&#xa0;: équipe %1</translation>
    </message>
    <message>
        <source>Requested from a team</source>
        <translation>Revue demandée&#xa0;: une équipe</translation>
    </message>
    <message>
        <source>Waiting less than a minute</source>
        <translation>En attente depuis moins d’une minute</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation>
            <numerusform>En attente depuis %n minute</numerusform>
            <numerusform>En attente depuis %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation>
            <numerusform>En attente depuis %n heure</numerusform>
            <numerusform>En attente depuis %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation>
            <numerusform>En attente depuis %n jour</numerusform>
            <numerusform>En attente depuis %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Failing</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: its checks fail</extracomment>
        <translation>En échec</translation>
    </message>
    <message>
        <source>Re-requested</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: my review is asked again</extracomment>
        <translation>Redemandée</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: a draft pull request</extracomment>
        <translation>Brouillon</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>The keyring cannot be read. Check that it is running, then retry.</source>
        <translation>Impossible de lire le trousseau. Vérifiez qu’il est lancé, puis réessayez.</translation>
    </message>
    <message>
        <source>Your GitLab token is invalid or expired. Please update it.</source>
        <translation>Votre jeton GitLab n’est pas valide ou a expiré. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <source>Your Gitea token is invalid or expired. Please update it.</source>
        <translation>Votre jeton Gitea n’est pas valide ou a expiré. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <source>Your token is invalid or expired. Please update it.</source>
        <translation>Votre jeton n’est pas valide ou a expiré. Veuillez le mettre à jour.</translation>
    </message>
    <message>
        <source>Access denied. Please check your token permissions.</source>
        <translation>Accès refusé. Vérifiez les autorisations de votre jeton.</translation>
    </message>
    <message>
        <source>GitLab API rate limit exceeded. Try again later.</source>
        <translation>Limite de requêtes de l’API GitLab dépassée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Gitea API rate limit exceeded. Try again later.</source>
        <translation>Limite de requêtes de l’API Gitea dépassée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Limite de requêtes de l’API dépassée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>SSL error. Check your network security settings or try again.</source>
        <translation>Erreur SSL. Vérifiez vos paramètres de sécurité réseau ou réessayez.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Pas de connexion Internet. Vérifiez vos paramètres réseau.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Serveur injoignable. Vérifiez vos paramètres DNS ou réseau.</translation>
    </message>
    <message>
        <source>Request timed out. Your connection may be slow or unstable.</source>
        <translation>La requête a expiré. Votre connexion est peut-être lente ou instable.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Échec de la connexion. Le serveur est peut-être injoignable.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your internet connection.</source>
        <translation>Vous semblez être hors ligne. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Network error. Check your connection and try again.</source>
        <translation>Erreur réseau. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Server error. The service may be temporarily unavailable.</source>
        <translation>Erreur du serveur. Le service est peut-être temporairement indisponible.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Un problème est survenu. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>FetchCollector</name>
    <message>
        <source>No token found</source>
        <translation>Aucun jeton trouvé</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>GitHubService</name>
    <message>
        <source>Unknown GraphQL error</source>
        <translation>Erreur GraphQL inconnue</translation>
    </message>
    <message>
        <source>an empty page announces more results</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>une page vide annonce d’autres résultats</translation>
    </message>
    <message>
        <source>the next page has no cursor</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la page suivante n’a pas de curseur</translation>
    </message>
    <message>
        <source>the next-page cursor repeats an earlier one</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>le curseur de la page suivante répète un curseur précédent</translation>
    </message>
</context>
<context>
    <name>GitLabService</name>
    <message>
        <source>the next page is not a page number</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la page suivante n’est pas un numéro de page</translation>
    </message>
    <message>
        <source>page %1 does not follow page %2</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la page %1 ne suit pas la page %2</translation>
    </message>
    <message>
        <source>the next-page link is not a valid address</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>le lien vers la page suivante n’est pas une adresse valide</translation>
    </message>
    <message>
        <source>the next-page link leads to another server</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>le lien vers la page suivante mène à un autre serveur</translation>
    </message>
    <message>
        <source>the next-page link repeats an earlier page</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>le lien vers la page suivante répète une page précédente</translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Limite de requêtes de l’API dépassée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again now.</source>
        <translation>Limite de requêtes de l’API dépassée. Vous pouvez réessayer maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation>
            <numerusform>Limite de requêtes de l’API dépassée. Réessayez dans %n minute.</numerusform>
            <numerusform>Limite de requêtes de l’API dépassée. Réessayez dans %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Erreur HTTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Insufficient permissions: %1</source>
        <extracomment>%1 is the server&apos;s own explanation</extracomment>
        <translation>Autorisations insuffisantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <extracomment>%1 is the reason the network layer or the server gave</extracomment>
        <translation>Erreur réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Access token not found. Please restart the app to configure your token.</source>
        <translation>Jeton d’accès introuvable. Redémarrez l’application pour configurer votre jeton.</translation>
    </message>
    <message>
        <source>Invalid API URL.</source>
        <translation>URL d’API non valide.</translation>
    </message>
    <message>
        <source>Invalid response from API: %1.</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;the next page has no cursor&quot;</extracomment>
        <translation>Réponse de l’API non valide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Invalid response from API.</source>
        <translation>Réponse de l’API non valide.</translation>
    </message>
    <message>
        <source>Unauthorized. Please check your access token.</source>
        <translation>Non autorisé. Vérifiez votre jeton d’accès.</translation>
    </message>
    <message>
        <source>Access forbidden. Check token permissions.</source>
        <translation>Accès interdit. Vérifiez les autorisations du jeton.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Pas de connexion Internet. Vérifiez vos paramètres réseau.</translation>
    </message>
    <message>
        <source>Request timed out. Check your connection or try again.</source>
        <translation>La requête a expiré. Vérifiez votre connexion ou réessayez.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Serveur injoignable. Vérifiez vos paramètres DNS ou réseau.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Échec de la connexion. Le serveur est peut-être injoignable.</translation>
    </message>
    <message>
        <source>SSL/TLS error. Check your network security settings.</source>
        <translation>Erreur SSL/TLS. Vérifiez vos paramètres de sécurité réseau.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>cancelled</source>
        <extracomment>Why a network request brought no answer: it was called off</extracomment>
        <translation>annulée</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes (1024 × 1024 bytes)</extracomment>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size in kibibytes (1024 bytes)</extracomment>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The response is larger than %1.</source>
        <extracomment>%1 is a size such as &quot;5 MiB&quot;</extracomment>
        <translation>La réponse dépasse %1.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Keyring error: %1</source>
        <extracomment>%1 is the keyring service&apos;s own description of the failure</extracomment>
        <translation>Erreur du trousseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to save token to keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Impossible d’enregistrer le jeton dans le trousseau (état&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Unable to delete token from keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Impossible de supprimer le jeton du trousseau (état&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Invalid token data</source>
        <translation>Données du jeton non valides</translation>
    </message>
    <message>
        <source>The keyring is locked. Unlock it to load pull requests.</source>
        <translation>Le trousseau est verrouillé. Déverrouillez-le pour charger les demandes de tirage.</translation>
    </message>
</context>
<context>
    <name>LibsecretStore</name>
    <message>
        <source>The keyring gave no secret for the item</source>
        <translation>Le trousseau n’a fourni aucun secret pour cet élément</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unexpected argument &apos;%1&apos;</source>
        <translation>list&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No enabled accounts. Add one with &apos;quorril accounts add&apos;, or run &apos;quorril list --demo&apos; to see sample data.</source>
        <translation>Aucun compte activé. Ajoutez-en un avec «&#xa0;quorril accounts add&#xa0;», ou lancez «&#xa0;quorril list --demo&#xa0;» pour voir des données d’exemple.</translation>
    </message>
</context>
<context>
    <name>ListReport</name>
    <message>
        <source>%1#%2  %3  by %4</source>
        <extracomment>A pull request in the plain list: repository, number, title and author&apos;s login</extracomment>
        <translation>%1#%2  %3  par %4</translation>
    </message>
    <message>
        <source>%1  [draft]</source>
        <extracomment>%1 is a pull request&apos;s line in the plain list, marked as a draft</extracomment>
        <translation>%1  [brouillon]</translation>
    </message>
    <message>
        <source>success</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>succès</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>loading</source>
        <extracomment>An account&apos;s state in the plain list: its pull requests are being fetched</extracomment>
        <translation>chargement</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>An account&apos;s state in the plain list: not fetched yet</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>No pull requests awaiting review.</source>
        <translation>Aucune demande de tirage en attente de revue.</translation>
    </message>
    <message>
        <source>(unknown repository)</source>
        <translation>(dépôt inconnu)</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3 - %4</source>
        <extracomment>An account in the plain list: its name, provider and state, then the error</extracomment>
        <translation>Compte %1 (%2)&#xa0;: %3 - %4</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3</source>
        <translation>Compte %1 (%2)&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation>
            <numerusform>En veille&#xa0;: %n (quorril snoozed l’affiche)</numerusform>
            <numerusform>En veille&#xa0;: %n (quorril snoozed les affiche)</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>il y a %n j</numerusform>
            <numerusform>il y a %n j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <extracomment>Updated less than a minute ago</extracomment>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>updated %1</source>
        <extracomment>%1 says how long ago, such as &quot;2 h ago&quot;</extracomment>
        <translation>mise à jour %1</translation>
    </message>
    <message>
        <source>%1, updated %2</source>
        <extracomment>What a screen reader says for a list row: %1 the entry, %2 how long ago</extracomment>
        <translation>%1, mise à jour %2</translation>
    </message>
</context>
<context>
    <name>ListWindowTitle</name>
    <message>
        <source>No system tray found: Quorril keeps running when this window is closed.</source>
        <translation>Aucune zone de notification trouvée&#xa0;: Quorril reste lancé quand cette fenêtre est fermée.</translation>
    </message>
</context>
<context>
    <name>LoginItemService</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <extracomment>%1 is the path of the user&apos;s autostart folder</extracomment>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MenuContent</name>
    <message>
        <source>Team Requests (%1)</source>
        <extracomment>Tray menu header of requests made to my teams only; %1 is how many</extracomment>
        <translation>Demandes d’équipe (%1)</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Tray menu command that fetches the pull requests again</extracomment>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Refresh pull requests</source>
        <translation>Actualiser les demandes de tirage</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Tray menu command that ends the application</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show All %1 in the List Window…</source>
        <extracomment>Tray menu command after the first entries; %1 is how many entries there are in all</extracomment>
        <translation>Afficher les %1 dans la fenêtre de liste…</translation>
    </message>
</context>
<context>
    <name>MenuRows</name>
    <message>
        <source>Loading pull requests...</source>
        <translation>Chargement des demandes de tirage...</translation>
    </message>
    <message>
        <source>Unable to load pull requests</source>
        <translation>Impossible de charger les demandes de tirage</translation>
    </message>
    <message>
        <source>Not updated: %1</source>
        <extracomment>%1 lists the names of the accounts whose refresh failed</extracomment>
        <translation>Échec de l’actualisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update Token</source>
        <extracomment>Tray menu command that opens the account&apos;s token setting</extracomment>
        <translation>Mettre à jour le jeton</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Tray menu command that fetches the pull requests again after an error</extracomment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>No Connection</source>
        <extracomment>Tray menu heading when the computer is offline</extracomment>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Check your internet connection and try again</source>
        <translation>Vérifiez votre connexion Internet et réessayez</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <extracomment>Tray menu line when no pull request awaits my review</extracomment>
        <translation>Tout est à jour&#x202f;!</translation>
    </message>
    <message>
        <source>No Accounts</source>
        <extracomment>Tray menu heading when no account is set up</extracomment>
        <translation>Aucun compte</translation>
    </message>
    <message>
        <source>Add an account to see pull requests awaiting your review</source>
        <translation>Ajoutez un compte pour voir les demandes de tirage en attente de votre revue</translation>
    </message>
    <message>
        <source>Add Account...</source>
        <extracomment>Tray menu command that opens the window to add an account</extracomment>
        <translation>Ajouter un compte...</translation>
    </message>
</context>
<context>
    <name>PullRequestEntry</name>
    <message>
        <source>%1 in %2 by %3</source>
        <extracomment>Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author&apos;s login</extracomment>
        <translation>%1 dans %2 par %3</translation>
    </message>
    <message>
        <source>Not updated since yesterday at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Pas d’actualisation depuis hier à %1</translation>
    </message>
    <message>
        <source>Not updated since yesterday, %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Pas d’actualisation depuis hier à %1</translation>
    </message>
    <message>
        <source>Not updated since %1</source>
        <extracomment>%1 is a time of day today, or a date and time</extracomment>
        <translation>Pas d’actualisation depuis %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is the author&apos;s login</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>The pull request is a draft</extracomment>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Created %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Créée le %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Mise à jour le %1</translation>
    </message>
</context>
<context>
    <name>PullRequestMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l’URL</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message>
        <source>Rate limit reached for %1; next refresh at %2</source>
        <extracomment>%1 is the account&apos;s name, %2 a time of day, with the day when not today</extracomment>
        <translation>Limite de requêtes atteinte pour %1&#x202f;; prochaine actualisation à %2</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests for %3</source>
        <extracomment>%1 and %2 are counts, %3 is the account&apos;s name</extracomment>
        <translation>Affichage des %1 premières demandes de revue sur %2 pour %3</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests</source>
        <extracomment>%1 and %2 are counts</extracomment>
        <translation>Affichage des %1 premières demandes de revue sur %2</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests for %2</source>
        <extracomment>%1 is a count, %2 is the account&apos;s name</extracomment>
        <translation>Affichage des %1 premières demandes de revue pour %2</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests</source>
        <extracomment>%1 is a count</extracomment>
        <translation>Affichage des %1 premières demandes de revue</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2 (resets %3)</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left; %3 is the time the budget resets</extracomment>
        <translation>Requêtes API restantes&#xa0;: %1 sur %2 (renouvelées à %3)</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left</extracomment>
        <translation>Requêtes API restantes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Team names need the read:org scope</source>
        <translation>Les noms d’équipe nécessitent la portée read:org</translation>
    </message>
    <message>
        <source>Some pull requests are hidden: authorise the token for your organisations&apos; single sign-on</source>
        <translation>Certaines pull requests sont masquées : autorisez le jeton pour l’authentification unique de vos organisations</translation>
    </message>
    <message>
        <source>Some pull requests of %1 are hidden: authorise the token for its single sign-on</source>
        <extracomment>%1 is the name of an organisation on GitHub</extracomment>
        <translation>Certaines pull requests de %1 sont masquées : autorisez le jeton pour son authentification unique</translation>
    </message>
</context>
<context>
    <name>RefreshIntervalChoices</name>
    <message numerus="yes">
        <source>Custom (%n minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones</extracomment>
        <translation>
            <numerusform>Personnalisé (%n minute)</numerusform>
            <numerusform>Personnalisé (%n minutes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1 minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones; %1 is a number of minutes with a fraction, such as 7.5</extracomment>
        <translation>Personnalisé (%1 minutes)</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Refresh interval picker: one of the standard intervals</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotificationContent</name>
    <message>
        <source>%1 #%2 · by %3</source>
        <extracomment>Notification body: %1 is the repository, %2 the pull request&apos;s number, %3 its author&apos;s login</extracomment>
        <translation>%1 #%2 · par %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Last line of a notification listing the first titles of new review requests</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation>
            <numerusform>%n nouvelle demande de revue</numerusform>
            <numerusform>%n nouvelles demandes de revue</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotifier</name>
    <message>
        <source>Open</source>
        <extracomment>Notification button that opens the new pull request, or the list of them</extracomment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>SecretServiceCalls</name>
    <message>
        <source>The keyring is locked</source>
        <translation>Le trousseau est verrouillé</translation>
    </message>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>Le trousseau n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>No D-Bus session bus to reach the keyring</source>
        <translation>Aucun bus de session D-Bus pour joindre le trousseau</translation>
    </message>
    <message>
        <source>The event loop does not run GLib (is QT_NO_GLIB set?)</source>
        <extracomment>QT_NO_GLIB is the name of an environment variable</extracomment>
        <translation>La boucle d’événements n’utilise pas GLib (QT_NO_GLIB est-il défini&#x202f;?)</translation>
    </message>
    <message>
        <source>The keyring reported a failure without saying why</source>
        <translation>Le trousseau a signalé un échec sans en donner la raison</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not save settings: %1 is not a valid settings file</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Impossible d’enregistrer les paramètres&#xa0;: %1 n’est pas un fichier de paramètres valide</translation>
    </message>
    <message>
        <source>Could not save settings: cannot write %1</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Impossible d’enregistrer les paramètres&#xa0;: impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>Could Not Save Settings</source>
        <translation>Impossible d’enregistrer les paramètres</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quorril is already running</source>
        <translation>Quorril est déjà lancé</translation>
    </message>
    <message>
        <source>the session bus name %1 belongs to another program that does not answer as Quorril (%2)</source>
        <extracomment>%1 is a D-Bus name, %2 the error the other program gave</extracomment>
        <translation>le nom %1 sur le bus de session appartient à un autre programme qui ne répond pas comme Quorril (%2)</translation>
    </message>
</context>
<context>
    <name>Snooze</name>
    <message>
        <source>a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)</source>
        <extracomment>Ends a command-line error about a snooze length; the units m, h, d and w stay as they are</extracomment>
        <translation>un nombre entier suivi d’une unité&#xa0;: m (minutes), h (heures), d (jours) ou w (semaines), par exemple 30m, 2h, 1d ou 1w&#x202f;; plus de zéro et au plus un an (365d)</translation>
    </message>
</context>
<context>
    <name>SnoozeCommand</name>
    <message>
        <source>warning: %1 is unreadable; nothing is snoozed, and the next change rewrites it</source>
        <translation>avertissement&#xa0;: %1 est illisible&#x202f;; rien n’est en veille, et la prochaine modification le réécrira</translation>
    </message>
    <message>
        <source>until it changes</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries</extracomment>
        <translation>jusqu’à modification</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time</extracomment>
        <translation>jusqu’au %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a web address; give the entry&apos;s address as the menu&apos;s &quot;Copy URL&quot; gives it, starting with http:// or https://</source>
        <extracomment>%1 is the command (snooze or wake); &quot;Copy URL&quot; is the tray menu&apos;s command</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une adresse web&#x202f;; donnez l’adresse de l’entrée telle que la fournit la commande «&#xa0;Copier l’URL&#xa0;» du menu, commençant par http:// ou https://</translation>
    </message>
    <message>
        <source>snooze: --for needs a duration: %1</source>
        <translation>snooze&#xa0;: --for attend une durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>snooze: &apos;%1&apos; is not a duration; give %2</source>
        <translation>snooze&#xa0;: «&#xa0;%1&#xa0;» n’est pas une durée&#x202f;; donnez %2</translation>
    </message>
    <message>
        <source>snooze needs the address of an entry</source>
        <translation>snooze requiert l’adresse d’une entrée</translation>
    </message>
    <message>
        <source>snooze: unexpected argument &apos;%1&apos;</source>
        <translation>snooze&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation>impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Snoozed %1 until it changes.</source>
        <extracomment>%1 is the entry&apos;s address</extracomment>
        <translation>Mise en veille de %1 jusqu’à modification.</translation>
    </message>
    <message>
        <source>Snoozed %1 until %2.</source>
        <extracomment>%1 is the entry&apos;s address, %2 a date and time</extracomment>
        <translation>Mise en veille de %1 jusqu’au %2.</translation>
    </message>
    <message>
        <source>Quorril has not listed it yet: it is hidden once a refresh lists it, and forgotten at a refresh that finds it no longer awaits your review.</source>
        <translation>Quorril ne l’a pas encore listée&#xa0;: elle sera masquée dès qu’une actualisation la listera, et oubliée à une actualisation qui constatera qu’elle n’attend plus votre revue.</translation>
    </message>
    <message>
        <source>wake needs the address of an entry</source>
        <translation>wake requiert l’adresse d’une entrée</translation>
    </message>
    <message>
        <source>wake: unexpected argument &apos;%1&apos;</source>
        <translation>wake&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is not snoozed</source>
        <translation>%1 n’est pas en veille</translation>
    </message>
    <message>
        <source>Woke %1.</source>
        <extracomment>%1 is the entry&apos;s address, no longer snoozed</extracomment>
        <translation>Fin de la mise en veille de %1.</translation>
    </message>
    <message>
        <source>snoozed: unexpected argument &apos;%1&apos;</source>
        <translation>snoozed&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Nothing is snoozed.</source>
        <translation>Rien n’est en veille.</translation>
    </message>
</context>
<context>
    <name>SnoozeMenu</name>
    <message>
        <source>Wake Up</source>
        <extracomment>Command that ends a pull request&apos;s snooze at once</extracomment>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Submenu that hides a pull request from the list for a while</extracomment>
        <translation>Mettre en veille</translation>
    </message>
</context>
<context>
    <name>SnoozeTexts</name>
    <message>
        <source>Until It Changes</source>
        <extracomment>Snooze menu entry: hide the pull request until it is updated</extracomment>
        <translation>Jusqu’à modification</translation>
    </message>
    <message>
        <source>For a Day</source>
        <extracomment>Snooze menu entry: hide the pull request for one day</extracomment>
        <translation>Pendant un jour</translation>
    </message>
    <message>
        <source>For a Week</source>
        <extracomment>Snooze menu entry: hide the pull request for one week</extracomment>
        <translation>Pendant une semaine</translation>
    </message>
    <message>
        <source>Snoozed (%1)</source>
        <extracomment>Menu section of snoozed pull requests; %1 is how many</extracomment>
        <translation>En veille (%1)</translation>
    </message>
    <message>
        <source>Until it changes</source>
        <extracomment>When a snoozed pull request comes back: once it is updated</extracomment>
        <translation>Jusqu’à modification</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>When a snoozed pull request comes back; %1 is a date and time</extracomment>
        <translation>Jusqu’au %1</translation>
    </message>
    <message>
        <source>Snooze Until It Changes</source>
        <extracomment>Command among a pull request&apos;s details: hide it until it is updated</extracomment>
        <translation>Mettre de côté jusqu&apos;à un changement</translation>
    </message>
    <message>
        <source>Snooze for a Day</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one day</extracomment>
        <translation>Mettre de côté un jour</translation>
    </message>
    <message>
        <source>Snooze for a Week</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one week</extracomment>
        <translation>Mettre de côté une semaine</translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation>
            <numerusform>%n PR en attente de revue</numerusform>
            <numerusform>%n PR en attente de revue</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Usage: quorril status [--json | --waybar] [--follow]</source>
        <extracomment>Only &quot;Usage:&quot; is words; the rest is typed as it is</extracomment>
        <translation>Utilisation&#xa0;: quorril status [--json | --waybar] [--follow]</translation>
    </message>
    <message>
        <source>status: unexpected argument &apos;%1&apos;</source>
        <translation>status&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>status: --json and --waybar exclude each other</source>
        <translation>status&#xa0;: --json et --waybar s’excluent mutuellement</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>lost the connection to the session bus</source>
        <translation>connexion au bus de session perdue</translation>
    </message>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril n’est pas lancé</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril n’est pas lancé</translation>
    </message>
</context>
<context>
    <name>TokenValidation</name>
    <message>
        <source>Missing required &apos;repo&apos; scope. Please create a Classic Personal Access Token with &apos;repo&apos; scope.</source>
        <extracomment>&apos;repo&apos; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>Portée «&#xa0;repo&#xa0;» requise manquante. Créez un jeton d’accès personnel (classique) avec la portée «&#xa0;repo&#xa0;».</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, for example https://github.example.com</source>
        <translation>Saisissez l’adresse du serveur, par exemple https://github.example.com</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <extracomment>The token could not be checked at all; %1 says why, such as a network failure</extracomment>
        <translation>Échec de la validation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permission validation failed: %1</source>
        <extracomment>The token&apos;s scopes could not be checked; %1 says why, such as a network failure</extracomment>
        <translation>Échec de la vérification des autorisations&#xa0;: %1</translation>
    </message>
    <message>
        <source>Missing required &apos;read_api&apos; scope</source>
        <extracomment>&apos;read_api&apos; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>Portée «&#xa0;read_api&#xa0;» requise manquante</translation>
    </message>
    <message>
        <source>Missing required &apos;read:repository&apos; scope</source>
        <extracomment>&apos;read:repository&apos; is the name of a Gitea token scope; keep it as it is</extracomment>
        <translation>Portée «&#xa0;read:repository&#xa0;» requise manquante</translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message>
        <source>Invalid token. Please check your access token.</source>
        <translation>Jeton non valide. Vérifiez votre jeton d’accès.</translation>
    </message>
    <message>
        <source>Server error (HTTP %1)</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Erreur du serveur (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>TokenVault</name>
    <message>
        <source>Quorril access token (%1)</source>
        <extracomment>Name of the keyring item that holds an account&apos;s access token, as keyring managers such as Seahorse show it; %1 is the account&apos;s internal key</extracomment>
        <translation>Jeton d’accès Quorril (%1)</translation>
    </message>
</context>
<context>
    <name>TrayClipboard</name>
    <message>
        <source>The address could not be copied: on Wayland only a focused window may use the clipboard. Install wl-clipboard, or copy it from the list window.</source>
        <extracomment>Notification when Copy URL from the tray menu cannot reach the clipboard</extracomment>
        <translation>L&apos;adresse n&apos;a pas pu être copiée : sous Wayland, seule une fenêtre active peut utiliser le presse-papiers. Installez wl-clipboard, ou copiez-la depuis la fenêtre de liste.</translation>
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
            <numerusform>%n demande de tirage en attente de revue</numerusform>
            <numerusform>%n demandes de tirage en attente de revue</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing</source>
        <extracomment>Tray tooltip&apos;s second line while the pull requests are being fetched</extracomment>
        <translation>Actualisation en cours</translation>
    </message>
    <message>
        <source>No accounts configured</source>
        <translation>Aucun compte configuré</translation>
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
        <translation>ID de l’application</translation>
    </message>
    <message>
        <source>Support</source>
        <extracomment>About tab: section on supporting the application&apos;s development with money</extracomment>
        <translation>Soutien</translation>
    </message>
    <message>
        <source>If you find this app useful, consider supporting its development!</source>
        <translation>Si cette application vous est utile, pensez à soutenir son développement&#x202f;!</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <extracomment>Button that opens the developer&apos;s donation page</extracomment>
        <translation>Offrez-moi un café</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea.</source>
        <translation>Une application de barre de menus pour suivre les demandes de tirage sur GitHub, GitLab et Gitea.</translation>
    </message>
</context>
<context>
    <name>quorril::AccountFormDialog</name>
    <message>
        <source>Account Name:</source>
        <translation>Nom du compte&#xa0;:</translation>
    </message>
    <message>
        <source>e.g., Work GitHub, Personal GitLab</source>
        <extracomment>Placeholder of the account name field</extracomment>
        <translation>p. ex. GitHub pro, GitLab perso</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>The token will be sent unencrypted</source>
        <translation>Le jeton sera envoyé sans chiffrement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Jeton d’accès&#xa0;:</translation>
    </message>
    <message>
        <source>Create Token →</source>
        <extracomment>Link that opens the service&apos;s page for creating an access token</extracomment>
        <translation>Créer un jeton →</translation>
    </message>
</context>
<context>
    <name>quorril::AccountRowView</name>
    <message>
        <source>Enabled</source>
        <extracomment>Accessible name of the check box that turns an account on or off</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disable this account</source>
        <translation>Désactiver ce compte</translation>
    </message>
    <message>
        <source>Enable this account</source>
        <translation>Activer ce compte</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens an account&apos;s menu of further actions (Edit, Delete)</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Account menu entry that opens the account form</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Account menu entry that removes the account, after a confirmation</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>This will remove the account and its token. This action cannot be undone.</source>
        <translation>Le compte et son jeton seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsListView</name>
    <message>
        <source>No accounts configured</source>
        <translation>Aucun compte configuré</translation>
    </message>
    <message>
        <source>Add an account to start tracking pull requests</source>
        <translation>Ajoutez un compte pour commencer à suivre les demandes de tirage</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Button that opens the menu of services to add an account for</extracomment>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>Token Missing</source>
        <translation>Jeton manquant</translation>
    </message>
    <message>
        <source>The token of %1 is missing from the keyring, so the account cannot be edited. Remove the account and add it again with a new token, or cancel to keep it as it is.</source>
        <extracomment>%1 is the account&apos;s name</extracomment>
        <translation>Le jeton de %1 est absent du trousseau&#xa0;: le compte ne peut donc pas être modifié. Supprimez le compte et ajoutez-le de nouveau avec un nouveau jeton, ou annulez pour le garder tel quel.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keyring Unavailable</source>
        <translation>Trousseau indisponible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Échec de la suppression</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsSettingsTab</name>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Configure your Git service accounts to track pull requests across multiple providers.</source>
        <translation>Configurez vos comptes de services Git pour suivre les demandes de tirage de plusieurs fournisseurs.</translation>
    </message>
</context>
<context>
    <name>quorril::AdvancedSettingsTab</name>
    <message>
        <source>Preview</source>
        <extracomment>Settings section title: trying the application with sample data</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Enable demo mode to preview the app with sample pull requests. No account configuration required. Perfect for screenshots and app store reviews.</source>
        <translation>Activez le mode démo pour essayer l’application avec des demandes de tirage d’exemple. Aucun compte à configurer. Idéal pour les captures d’écran et l’examen par les boutiques d’applications.</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Mode démo</translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation>
            <numerusform>%n compte a des erreurs</numerusform>
            <numerusform>%n comptes ont des erreurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::DisplaySettingsTab</name>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Pull requests are sorted by their last updated date. Choose whether to show the newest or oldest PRs first.</source>
        <translation>Les demandes de tirage sont triées par date de dernière mise à jour. Choisissez d’afficher d’abord les plus récentes ou les plus anciennes.</translation>
    </message>
    <message>
        <source>Sort Newest First</source>
        <translation>Plus récentes d’abord</translation>
    </message>
    <message>
        <source>Longest waiting first</source>
        <translation>Plus longue attente d’abord</translation>
    </message>
    <message>
        <source>Put the pull requests that have waited longest for your review first, in place of the newest or oldest first.</source>
        <translation>Placer en tête les demandes de tirage qui attendent votre revue depuis le plus longtemps, au lieu des plus récentes ou des plus anciennes.</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtrage</translation>
    </message>
    <message>
        <source>Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names (case-insensitive). Supported by GitHub, GitLab, and Gitea.</source>
        <translation>Masquer les PR en brouillon et exclure les PR portant certaines étiquettes. Saisissez des noms d’étiquettes séparés par des virgules (casse ignorée). Pris en charge par GitHub, GitLab et Gitea.</translation>
    </message>
    <message>
        <source>Hide Draft PRs</source>
        <translation>Masquer les PR en brouillon</translation>
    </message>
    <message>
        <source>Exclude Labels:</source>
        <translation>Exclure les étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>bug, wontfix, dependencies</source>
        <extracomment>Placeholder: example pull request label names, comma-separated; the user&apos;s own labels are matched exactly, so keep names a project in this language would use</extracomment>
        <translation>bug, wontfix, dependencies</translation>
    </message>
    <message>
        <source>Exclude Repositories:</source>
        <translation>Exclure les dépôts&#xa0;:</translation>
    </message>
    <message>
        <source>Comma-separated owner/name, case-insensitive; * matches anything.</source>
        <extracomment>&quot;owner/name&quot; stands for how a repository is written, such as acme/docs</extracomment>
        <translation>Motifs propriétaire/nom séparés par des virgules, casse ignorée&#x202f;; * correspond à tout.</translation>
    </message>
    <message>
        <source>Hide Requests from Bots</source>
        <translation>Masquer les demandes des bots</translation>
    </message>
    <message>
        <source>Show with mine</source>
        <extracomment>Team review requests are listed together with the user&apos;s own requests</extracomment>
        <translation>Afficher avec les miennes</translation>
    </message>
    <message>
        <source>Show apart</source>
        <extracomment>Team review requests are listed in a group of their own</extracomment>
        <translation>Afficher à part</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Team review requests are not listed</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Team review requests:</source>
        <translation>Demandes de revue d’équipe&#xa0;:</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Organize pull requests by repository name for easier navigation across multiple projects.</source>
        <translation>Regrouper les demandes de tirage par dépôt pour mieux s’y retrouver entre plusieurs projets.</translation>
    </message>
    <message>
        <source>Group by Repository</source>
        <translation>Regrouper par dépôt</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message>
        <source>Automatic follows the desktop&apos;s light or dark style and is light on GNOME&apos;s top bar. Choose Light for a dark panel or Dark for a light one if the icon is hard to see.</source>
        <extracomment>&quot;Automatic&quot;, &quot;Light&quot; and &quot;Dark&quot; name the choices of the Icon Color picker below</extracomment>
        <translation>«&#xa0;Automatique&#xa0;» suit le style clair ou sombre du bureau et donne une icône claire dans la barre supérieure de GNOME. Choisissez «&#xa0;Claire&#xa0;» pour un panneau sombre ou «&#xa0;Sombre&#xa0;» pour un panneau clair si l’icône est peu visible.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Tray icon style that follows the desktop&apos;s light or dark style</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Tray icon style: a light icon, for dark panels</extracomment>
        <translation>Claire</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Tray icon style: a dark icon, for light panels</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>Couleur de l’icône</translation>
    </message>
    <message>
        <source>The menu lists this many pull requests; the list window shows them all.</source>
        <translation>Le menu affiche ce nombre de pull requests ; la fenêtre de liste les montre toutes.</translation>
    </message>
    <message>
        <source>Entries in the menu</source>
        <extracomment>How many pull requests the tray menu lists before &quot;Show All&quot;</extracomment>
        <translation>Entrées du menu</translation>
    </message>
</context>
<context>
    <name>quorril::GeneralSettingsTab</name>
    <message>
        <source>Startup</source>
        <extracomment>Settings section title: what happens when the user logs in</extracomment>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Automatically start Quorril when you log in to your computer.</source>
        <translation>Lancer Quorril automatiquement à l’ouverture de votre session.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Settings section title: how often pull requests are fetched (not software updates)</extracomment>
        <translation>Actualisation</translation>
    </message>
    <message>
        <source>How often the app checks for new pull requests. More frequent updates may impact battery life.</source>
        <translation>Fréquence à laquelle l’application recherche de nouvelles demandes de tirage. Des actualisations plus fréquentes peuvent réduire l’autonomie de la batterie.</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show a desktop notification when a pull request newly asks for your review.</source>
        <translation>Afficher une notification de bureau quand une nouvelle demande de revue vous parvient.</translation>
    </message>
    <message>
        <source>Notify about new review requests</source>
        <translation>Notifier les nouvelles demandes de revue</translation>
    </message>
</context>
<context>
    <name>quorril::ListDetailsPane</name>
    <message>
        <source>Select a pull request to see its details.</source>
        <translation>Sélectionnez une demande de tirage pour voir ses détails.</translation>
    </message>
</context>
<context>
    <name>quorril::ListWindow</name>
    <message>
        <source>Search by title, repository, author or label</source>
        <translation>Rechercher par titre, dépôt, auteur ou étiquette</translation>
    </message>
    <message>
        <source>Search pull requests</source>
        <extracomment>The search field&apos;s name for screen readers</extracomment>
        <translation>Rechercher des demandes de tirage</translation>
    </message>
    <message>
        <source>Pull requests</source>
        <extracomment>The list&apos;s name for screen readers</extracomment>
        <translation>Demandes de tirage</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Command on a list entry</extracomment>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <extracomment>Command on a list entry: copies its web address</extracomment>
        <translation>Copier l’URL</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Command on a list entry: hides it for a while</extracomment>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Button that fetches the pull requests again</extracomment>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Settings...</source>
        <extracomment>Button that opens the settings window</extracomment>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button that ends Quorril, tray included</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>How many entries the search leaves of all of them</extracomment>
        <translation>%1 sur %2 affichées</translation>
    </message>
</context>
<context>
    <name>quorril::OnboardingWindow</name>
    <message>
        <source>Welcome to Quorril</source>
        <translation>Bienvenue dans Quorril</translation>
    </message>
    <message>
        <source>Select your Git service provider to get started</source>
        <translation>Choisissez votre service Git pour commencer</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that opens the account form for the chosen provider</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>quorril::ProviderCard</name>
    <message>
        <source>Self-hosted</source>
        <extracomment>Under a provider&apos;s name: the user runs that server themselves</extracomment>
        <translation>Auto-hébergé</translation>
    </message>
</context>
<context>
    <name>quorril::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Settings tab</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Settings tab: sorting, filtering, grouping and the tray icon&apos;s look</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>Settings tab</extracomment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Settings tab: the application&apos;s name, version and support page</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>quorril::Shell</name>
    <message>
        <source>no system tray is available; the tray icon cannot be shown until one starts</source>
        <translation>aucune zone de notification n’est disponible&#x202f;; l’icône ne pourra pas s’afficher avant qu’une zone ne démarre</translation>
    </message>
</context>
</TS>
