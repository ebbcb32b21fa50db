<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutText</name>
    <message>
        <source>Unknown</source>
        <extracomment>Version or build number that is not known</extracomment>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>AccountFormContent</name>
    <message>
        <source>• Use a Classic Personal Access Token</source>
        <translation>• Usa un token de acceso personal (clásico)</translation>
    </message>
    <message>
        <source>• Required scope: repo</source>
        <extracomment>&quot;repo&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Ámbito necesario: repo</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Editar cuenta</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Account form button that stores the changed account</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add %1 Account</source>
        <extracomment>Title of the account form; %1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Añadir cuenta de %1</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Account form button that stores the new account</extracomment>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>Configure your %1 account to track pull requests.</source>
        <extracomment>%1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Configura tu cuenta de %1 para seguir las solicitudes de incorporación de cambios.</translation>
    </message>
    <message>
        <source>Enter the address of your GitHub Enterprise Server</source>
        <translation>Introduce la dirección de tu GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>• Required scope: read_api</source>
        <extracomment>&quot;read_api&quot; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>• Ámbito necesario: read_api</translation>
    </message>
    <message>
        <source>Enter the base API URL for your %1 instance</source>
        <extracomment>%1 is the service, such as Gitea</extracomment>
        <translation>Introduce la URL base de la API de tu instancia de %1</translation>
    </message>
    <message>
        <source>Requires: Gitea 1.22.0+ or Forgejo 10.0+</source>
        <extracomment>The oldest server versions that work with the application</extracomment>
        <translation>Requiere: Gitea 1.22.0+ o Forgejo 10.0+</translation>
    </message>
    <message>
        <source>Enter your token</source>
        <extracomment>Placeholder of the access token field</extracomment>
        <translation>Introduce tu token</translation>
    </message>
    <message>
        <source>• Required scopes: read:issue, read:repository, and read:user</source>
        <extracomment>The names after the colon are Gitea token scopes; keep them as they are</extracomment>
        <translation>• Ámbitos necesarios: read:issue, read:repository y read:user</translation>
    </message>
    <message>
        <source>Saving account...</source>
        <translation>Guardando la cuenta...</translation>
    </message>
    <message>
        <source>Validating token...</source>
        <translation>Validando el token...</translation>
    </message>
    <message>
        <source>• Optional scope: read:org, to name the teams asked</source>
        <extracomment>&quot;read:org&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Ámbito opcional: read:org, para nombrar los equipos solicitados</translation>
    </message>
</context>
<context>
    <name>AccountRowText</name>
    <message>
        <source>Last: %1</source>
        <extracomment>Account row: when the account&apos;s pull requests were last fetched, e.g. &quot;3 hours ago&quot;</extracomment>
        <translation>Última: %1</translation>
    </message>
    <message>
        <source>Last: %1 · %2</source>
        <extracomment>Account row: the last fetch, then the request budget the server announced</extracomment>
        <translation>Última: %1 · %2</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Obteniendo...</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>Title of the confirmation before an account is deleted; %1 is the account&apos;s name</extracomment>
        <translation>¿Eliminar %1?</translation>
    </message>
</context>
<context>
    <name>AccountSaving</name>
    <message>
        <source>Failed to save token: %1</source>
        <extracomment>%1 says why, such as the keyring being locked</extracomment>
        <translation>No se ha podido guardar el token: %1</translation>
    </message>
    <message>
        <source>Invalid token or server URL. Please check and try again.</source>
        <translation>El token o la URL del servidor no son válidos. Revísalos e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>AccountsCommand</name>
    <message>
        <source>accounts: unexpected argument &apos;%1&apos;</source>
        <translation>accounts: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No accounts configured.</source>
        <translation>No hay cuentas configuradas.</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>activada</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>no account with the id or name &apos;%1&apos;</source>
        <translation>no hay ninguna cuenta con el id o el nombre &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation>
            <numerusform>%n cuenta se llama &apos;%1&apos;; indica su id en su lugar: %2</numerusform>
            <numerusform>%n cuentas se llaman &apos;%1&apos;; indica uno de sus ids en su lugar: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>accounts %1 takes one account id or name</source>
        <translation>accounts %1 necesita un id o un nombre de cuenta</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Se ha eliminado %1</translation>
    </message>
    <message>
        <source>Enabled %1</source>
        <translation>Se ha activado %1</translation>
    </message>
    <message>
        <source>Disabled %1</source>
        <translation>Se ha desactivado %1</translation>
    </message>
</context>
<context>
    <name>AddAccountCommand</name>
    <message>
        <source>accounts add reads the token from standard input only: pipe it in and pass --token-stdin</source>
        <translation>accounts add solo lee el token de la entrada estándar: pásalo con una tubería e indica --token-stdin</translation>
    </message>
    <message>
        <source>accounts add: unknown option &apos;%1&apos;</source>
        <translation>accounts add: opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>accounts add: unexpected argument</source>
        <translation>accounts add: argumento inesperado</translation>
    </message>
    <message>
        <source>accounts add: %1 needs a value</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 necesita un valor</translation>
    </message>
    <message>
        <source>accounts add: %1 given twice</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 se ha indicado dos veces</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of the provider names the command line takes: &quot;github, gitlab, gitea or github-enterprise&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>GitHub accounts always use %1; --base-url is for GitLab, Gitea and GitHub Enterprise Server</source>
        <translation>Las cuentas de GitHub siempre usan %1; --base-url es para GitLab, Gitea y GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>Gitea accounts need --base-url, the server&apos;s API address (for example https://gitea.example.com/api/v1)</source>
        <translation>Las cuentas de Gitea necesitan --base-url, la dirección de la API del servidor (por ejemplo, https://gitea.example.com/api/v1)</translation>
    </message>
    <message>
        <source>GitHub Enterprise Server accounts need --base-url, the server&apos;s address (for example https://github.example.com; HOST/api/v3 is taken too)</source>
        <translation>Las cuentas de GitHub Enterprise Server necesitan --base-url, la dirección del servidor (por ejemplo, https://github.example.com; también se acepta HOST/api/v3)</translation>
    </message>
    <message>
        <source>accounts add needs --provider %1</source>
        <translation>accounts add necesita --provider %1</translation>
    </message>
    <message>
        <source>unknown provider &apos;%1&apos; (%2)</source>
        <translation>proveedor desconocido &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>accounts add needs a non-blank --name</source>
        <translation>accounts add necesita un --name que no esté vacío</translation>
    </message>
    <message>
        <source>accounts add needs --token-stdin and the token on standard input</source>
        <translation>accounts add necesita --token-stdin y el token en la entrada estándar</translation>
    </message>
    <message>
        <source>warning: The token will be sent unencrypted (plain http to %1)</source>
        <translation>aviso: el token se enviará sin cifrar (http sin TLS a %1)</translation>
    </message>
    <message>
        <source>Token (input hidden, end with Enter): </source>
        <extracomment>The prompt for the token typed in the terminal; what is typed is not shown</extracomment>
        <translation>Token (la entrada no se muestra; termina con Intro): </translation>
    </message>
    <message>
        <source>no token on standard input</source>
        <translation>no hay ningún token en la entrada estándar</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <extracomment>%1 is the account&apos;s name and provider, %2 its id</extracomment>
        <translation>Se ha añadido %1 %2</translation>
    </message>
</context>
<context>
    <name>CancelledError</name>
    <message>
        <source>Operation cancelled</source>
        <translation>Operación cancelada</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>config takes at most a key and a value</source>
        <translation>config admite como máximo una clave y un valor</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (known: %2)</source>
        <translation>ajuste desconocido &apos;%1&apos; (conocidos: %2)</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &apos;%2&apos;</source>
        <extracomment>%1 is a setting&apos;s name; true and false are typed as they are</extracomment>
        <translation>%1 admite true o false, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 admite un número de segundos entre %2 y %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is a setting&apos;s name, %2 the values it takes (typed as they are)</extracomment>
        <translation>%1 admite %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Try &apos;quorril --help&apos; for more information.</source>
        <translation>Prueba &apos;quorril --help&apos; para obtener más información.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 acepta un número entero de %2 a %3, no «%4»</translation>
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
        <translation>Uso: quorril [COMANDO] [OPCIONES]

Solicitudes de incorporación de cambios (GitLab: solicitudes de fusión)
pendientes de tu revisión, de cuentas de GitHub, GitHub Enterprise Server,
GitLab y Gitea/Forgejo.

Comandos:
  list [--json] [--demo]   consulta una vez y muestra la lista como el menú
  accounts [--json]        muestra las cuentas
  accounts add --provider PROVEEDOR --name NOMBRE [--base-url URL] --token-stdin
                           comprueba con el servidor el token recibido por la
                           entrada estándar, lo guarda en el depósito de claves
                           y añade la cuenta; PROVEEDOR es github, gitlab, gitea
                           o github-enterprise (GitHub Enterprise Server);
                           --base-url: la dirección de la API de un servidor
                           GitLab o Gitea, o la dirección de un Enterprise
                           Server (https://HOST); obligatoria para Gitea y
                           Enterprise Server
  accounts remove|enable|disable ID-o-NOMBRE
                           elimina una cuenta y su token, o la activa o la
                           desactiva
  config [CLAVE [VALOR]]   muestra o cambia un ajuste
  status [--json | --waybar] [--follow]
                           lo que muestra Quorril en ejecución, para barras de
                           estado; --follow imprime una línea tras cada cambio
                           (código de salida 3: no está en ejecución)
  snooze URL [--for DURACIÓN]
                           oculta la entrada con esta dirección hasta que
                           cambie, o durante DURACIÓN: 30m, 2h, 1d, 1w (como
                           máximo un año)
  wake URL                 reactiva una entrada pospuesta
  snoozed [--json]         muestra las entradas pospuestas
  --help                   muestra este texto
  --version                muestra la versión

Opciones:
  --verbose                imprime los registros, incluidos los de depuración,
                           en la salida de error estándar

Ajustes: isDemoMode, refreshInterval (segundos), sortNewestFirst, filterDrafts,
groupByRepo, excludedLabels (separadas por comas), hasCompletedOnboarding,
notifyNewReviews, trayIconStyle (auto, light o dark), excludedRepositories
(patrones owner/name separados por comas, * como comodín), hideBots,
teamRequests (show, apart o hide), sortWaitingLongestFirst, menuEntryLimit (3 a 50).
</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Re-requested: you requested changes</source>
        <translation>Revisión solicitada de nuevo: solicitaste cambios</translation>
    </message>
    <message>
        <source>Re-requested: you approved</source>
        <translation>Revisión solicitada de nuevo: la aprobaste</translation>
    </message>
    <message>
        <source>Re-requested: you commented</source>
        <translation>Revisión solicitada de nuevo: comentaste</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed</source>
        <translation>Revisión solicitada de nuevo: tu revisión se descartó</translation>
    </message>
    <message>
        <source>Re-requested: you requested changes on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revisión solicitada de nuevo: solicitaste cambios el %1</translation>
    </message>
    <message>
        <source>Re-requested: you approved on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revisión solicitada de nuevo: la aprobaste el %1</translation>
    </message>
    <message>
        <source>Re-requested: you commented on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revisión solicitada de nuevo: comentaste el %1</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Revisión solicitada de nuevo: tu revisión se descartó el %1</translation>
    </message>
    <message>
        <source>Checks: passing</source>
        <translation>Comprobaciones: correctas</translation>
    </message>
    <message>
        <source>Checks: failing</source>
        <translation>Comprobaciones: con errores</translation>
    </message>
    <message>
        <source>Checks: running</source>
        <translation>Comprobaciones: en curso</translation>
    </message>
    <message>
        <source>Requested from you</source>
        <translation>Solicitada a ti</translation>
    </message>
    <message>
        <source>Requested from you and team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Solicitada a ti y al equipo %1</translation>
    </message>
    <message>
        <source>Requested from team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Solicitada al equipo %1</translation>
    </message>
    <message>
        <source>Requested from a team</source>
        <translation>Solicitada a un equipo</translation>
    </message>
    <message>
        <source>Waiting less than a minute</source>
        <translation>Lleva menos de un minuto esperando</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation>
            <numerusform>Lleva %n minuto esperando</numerusform>
            <numerusform>Lleva %n minutos esperando</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation>
            <numerusform>Lleva %n hora esperando</numerusform>
            <numerusform>Lleva %n horas esperando</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation>
            <numerusform>Lleva %n día esperando</numerusform>
            <numerusform>Lleva %n días esperando</numerusform>
        </translation>
    </message>
    <message>
        <source>Failing</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: its checks fail</extracomment>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>Re-requested</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: my review is asked again</extracomment>
        <translation>Solicitada de nuevo</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: a draft pull request</extracomment>
        <translation>Borrador</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>The keyring cannot be read. Check that it is running, then retry.</source>
        <translation>No se puede leer el depósito de claves. Comprueba que esté en ejecución y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Your GitLab token is invalid or expired. Please update it.</source>
        <translation>Tu token de GitLab no es válido o ha caducado. Actualízalo.</translation>
    </message>
    <message>
        <source>Your Gitea token is invalid or expired. Please update it.</source>
        <translation>Tu token de Gitea no es válido o ha caducado. Actualízalo.</translation>
    </message>
    <message>
        <source>Your token is invalid or expired. Please update it.</source>
        <translation>Tu token no es válido o ha caducado. Actualízalo.</translation>
    </message>
    <message>
        <source>Access denied. Please check your token permissions.</source>
        <translation>Acceso denegado. Comprueba los permisos de tu token.</translation>
    </message>
    <message>
        <source>GitLab API rate limit exceeded. Try again later.</source>
        <translation>Se ha superado el límite de peticiones a la API de GitLab. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Gitea API rate limit exceeded. Try again later.</source>
        <translation>Se ha superado el límite de peticiones a la API de Gitea. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Se ha superado el límite de peticiones a la API. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>SSL error. Check your network security settings or try again.</source>
        <translation>Error de SSL. Comprueba la configuración de seguridad de la red o inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>No hay conexión a internet. Comprueba la configuración de red.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>No se puede acceder al servidor. Comprueba la configuración de DNS o de red.</translation>
    </message>
    <message>
        <source>Request timed out. Your connection may be slow or unstable.</source>
        <translation>Se ha agotado el tiempo de espera de la petición. Puede que tu conexión sea lenta o inestable.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>La conexión ha fallado. Puede que el servidor no esté accesible.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your internet connection.</source>
        <translation>Parece que no tienes conexión. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>Network error. Check your connection and try again.</source>
        <translation>Error de red. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Server error. The service may be temporarily unavailable.</source>
        <translation>Error del servidor. Puede que el servicio no esté disponible temporalmente.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo ha fallado. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>FetchCollector</name>
    <message>
        <source>No token found</source>
        <translation>No se ha encontrado ningún token</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>GitHubService</name>
    <message>
        <source>Unknown GraphQL error</source>
        <translation>Error de GraphQL desconocido</translation>
    </message>
    <message>
        <source>an empty page announces more results</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>una página vacía anuncia más resultados</translation>
    </message>
    <message>
        <source>the next page has no cursor</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la página siguiente no tiene cursor</translation>
    </message>
    <message>
        <source>the next-page cursor repeats an earlier one</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>el cursor de la página siguiente repite uno anterior</translation>
    </message>
</context>
<context>
    <name>GitLabService</name>
    <message>
        <source>the next page is not a page number</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la página siguiente no es un número de página</translation>
    </message>
    <message>
        <source>page %1 does not follow page %2</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>la página %1 no sigue a la página %2</translation>
    </message>
    <message>
        <source>the next-page link is not a valid address</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>el enlace a la página siguiente no es una dirección válida</translation>
    </message>
    <message>
        <source>the next-page link leads to another server</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>el enlace a la página siguiente lleva a otro servidor</translation>
    </message>
    <message>
        <source>the next-page link repeats an earlier page</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>el enlace a la página siguiente repite una página anterior</translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Se ha superado el límite de peticiones a la API. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again now.</source>
        <translation>Se ha superado el límite de peticiones a la API. Ya puedes volver a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation>
            <numerusform>Se ha superado el límite de peticiones a la API. Vuelve a intentarlo dentro de %n minuto.</numerusform>
            <numerusform>Se ha superado el límite de peticiones a la API. Vuelve a intentarlo dentro de %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Error HTTP: %1</translation>
    </message>
    <message>
        <source>Insufficient permissions: %1</source>
        <extracomment>%1 is the server&apos;s own explanation</extracomment>
        <translation>Permisos insuficientes: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <extracomment>%1 is the reason the network layer or the server gave</extracomment>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Access token not found. Please restart the app to configure your token.</source>
        <translation>No se ha encontrado el token de acceso. Reinicia la aplicación para configurar tu token.</translation>
    </message>
    <message>
        <source>Invalid API URL.</source>
        <translation>La URL de la API no es válida.</translation>
    </message>
    <message>
        <source>Invalid response from API: %1.</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;the next page has no cursor&quot;</extracomment>
        <translation>Respuesta no válida de la API: %1.</translation>
    </message>
    <message>
        <source>Invalid response from API.</source>
        <translation>Respuesta no válida de la API.</translation>
    </message>
    <message>
        <source>Unauthorized. Please check your access token.</source>
        <translation>No autorizado. Comprueba tu token de acceso.</translation>
    </message>
    <message>
        <source>Access forbidden. Check token permissions.</source>
        <translation>Acceso prohibido. Comprueba los permisos del token.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>No hay conexión a internet. Comprueba la configuración de red.</translation>
    </message>
    <message>
        <source>Request timed out. Check your connection or try again.</source>
        <translation>Se ha agotado el tiempo de espera de la petición. Comprueba tu conexión o inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>No se puede acceder al servidor. Comprueba la configuración de DNS o de red.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>La conexión ha fallado. Puede que el servidor no esté accesible.</translation>
    </message>
    <message>
        <source>SSL/TLS error. Check your network security settings.</source>
        <translation>Error de SSL/TLS. Comprueba la configuración de seguridad de la red.</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>cancelled</source>
        <extracomment>Why a network request brought no answer: it was called off</extracomment>
        <translation>cancelada</translation>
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
        <translation>Se ha agotado el tiempo de espera de la petición.</translation>
    </message>
    <message>
        <source>The response is larger than %1.</source>
        <extracomment>%1 is a size such as &quot;5 MiB&quot;</extracomment>
        <translation>La respuesta ocupa más de %1.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Keyring error: %1</source>
        <extracomment>%1 is the keyring service&apos;s own description of the failure</extracomment>
        <translation>Error del depósito de claves: %1</translation>
    </message>
    <message>
        <source>Unable to save token to keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>No se ha podido guardar el token en el depósito de claves (estado: %1)</translation>
    </message>
    <message>
        <source>Unable to delete token from keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>No se ha podido eliminar el token del depósito de claves (estado: %1)</translation>
    </message>
    <message>
        <source>Invalid token data</source>
        <translation>Los datos del token no son válidos</translation>
    </message>
    <message>
        <source>The keyring is locked. Unlock it to load pull requests.</source>
        <translation>El depósito de claves está bloqueado. Desbloquéalo para cargar las solicitudes de incorporación de cambios.</translation>
    </message>
</context>
<context>
    <name>LibsecretStore</name>
    <message>
        <source>The keyring gave no secret for the item</source>
        <translation>El depósito de claves no ha devuelto ningún secreto para el elemento</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>list: unexpected argument &apos;%1&apos;</source>
        <translation>list: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No enabled accounts. Add one with &apos;quorril accounts add&apos;, or run &apos;quorril list --demo&apos; to see sample data.</source>
        <translation>No hay cuentas activadas. Añade una con &apos;quorril accounts add&apos; o ejecuta &apos;quorril list --demo&apos; para ver datos de ejemplo.</translation>
    </message>
</context>
<context>
    <name>ListReport</name>
    <message>
        <source>%1#%2  %3  by %4</source>
        <extracomment>A pull request in the plain list: repository, number, title and author&apos;s login</extracomment>
        <translation>%1#%2  %3  por %4</translation>
    </message>
    <message>
        <source>%1  [draft]</source>
        <extracomment>%1 is a pull request&apos;s line in the plain list, marked as a draft</extracomment>
        <translation>%1  [borrador]</translation>
    </message>
    <message>
        <source>success</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>loading</source>
        <extracomment>An account&apos;s state in the plain list: its pull requests are being fetched</extracomment>
        <translation>cargando</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>An account&apos;s state in the plain list: not fetched yet</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>No pull requests awaiting review.</source>
        <translation>No hay solicitudes de incorporación de cambios pendientes de revisión.</translation>
    </message>
    <message>
        <source>(unknown repository)</source>
        <translation>(repositorio desconocido)</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3 - %4</source>
        <extracomment>An account in the plain list: its name, provider and state, then the error</extracomment>
        <translation>Cuenta %1 (%2): %3 - %4</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3</source>
        <translation>Cuenta %1 (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation>
            <numerusform>Pospuestas: %n (quorril snoozed las muestra)</numerusform>
            <numerusform>Pospuestas: %n (quorril snoozed las muestra)</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>hace %n h</numerusform>
            <numerusform>hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>hace %n d</numerusform>
            <numerusform>hace %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <extracomment>Updated less than a minute ago</extracomment>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>updated %1</source>
        <extracomment>%1 says how long ago, such as &quot;2 h ago&quot;</extracomment>
        <translation>actualizada %1</translation>
    </message>
    <message>
        <source>%1, updated %2</source>
        <extracomment>What a screen reader says for a list row: %1 the entry, %2 how long ago</extracomment>
        <translation>%1, actualizada %2</translation>
    </message>
</context>
<context>
    <name>ListWindowTitle</name>
    <message>
        <source>No system tray found: Quorril keeps running when this window is closed.</source>
        <translation>No se ha encontrado la bandeja del sistema: Quorril sigue en ejecución al cerrar esta ventana.</translation>
    </message>
</context>
<context>
    <name>LoginItemService</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <extracomment>%1 is the path of the user&apos;s autostart folder</extracomment>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>MenuContent</name>
    <message>
        <source>Team Requests (%1)</source>
        <extracomment>Tray menu header of requests made to my teams only; %1 is how many</extracomment>
        <translation>Solicitudes a equipos (%1)</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Tray menu command that fetches the pull requests again</extracomment>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Refresh pull requests</source>
        <translation>Actualizar las solicitudes de incorporación de cambios</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Tray menu command that ends the application</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show All %1 in the List Window…</source>
        <extracomment>Tray menu command after the first entries; %1 is how many entries there are in all</extracomment>
        <translation>Mostrar las %1 en la ventana de lista…</translation>
    </message>
</context>
<context>
    <name>MenuRows</name>
    <message>
        <source>Loading pull requests...</source>
        <translation>Cargando solicitudes de incorporación de cambios...</translation>
    </message>
    <message>
        <source>Unable to load pull requests</source>
        <translation>No se pueden cargar las solicitudes de incorporación de cambios</translation>
    </message>
    <message>
        <source>Not updated: %1</source>
        <extracomment>%1 lists the names of the accounts whose refresh failed</extracomment>
        <translation>Sin actualizar: %1</translation>
    </message>
    <message>
        <source>Update Token</source>
        <extracomment>Tray menu command that opens the account&apos;s token setting</extracomment>
        <translation>Actualizar token</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Tray menu command that fetches the pull requests again after an error</extracomment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>No Connection</source>
        <extracomment>Tray menu heading when the computer is offline</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Check your internet connection and try again</source>
        <translation>Comprueba tu conexión a internet e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <extracomment>Tray menu line when no pull request awaits my review</extracomment>
        <translation>¡Todo al día!</translation>
    </message>
    <message>
        <source>No Accounts</source>
        <extracomment>Tray menu heading when no account is set up</extracomment>
        <translation>No hay cuentas</translation>
    </message>
    <message>
        <source>Add an account to see pull requests awaiting your review</source>
        <translation>Añade una cuenta para ver las solicitudes de incorporación de cambios pendientes de tu revisión</translation>
    </message>
    <message>
        <source>Add Account...</source>
        <extracomment>Tray menu command that opens the window to add an account</extracomment>
        <translation>Añadir cuenta...</translation>
    </message>
</context>
<context>
    <name>PullRequestEntry</name>
    <message>
        <source>%1 in %2 by %3</source>
        <extracomment>Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author&apos;s login</extracomment>
        <translation>%1 en %2, por %3</translation>
    </message>
    <message>
        <source>Not updated since yesterday at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Sin actualizar desde ayer a las %1</translation>
    </message>
    <message>
        <source>Not updated since yesterday, %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Sin actualizar desde ayer, %1</translation>
    </message>
    <message>
        <source>Not updated since %1</source>
        <extracomment>%1 is a time of day today, or a date and time</extracomment>
        <translation>Sin actualizar desde %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is the author&apos;s login</extracomment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>The pull request is a draft</extracomment>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Created %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Creada el %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Actualizada el %1</translation>
    </message>
</context>
<context>
    <name>PullRequestMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message>
        <source>Rate limit reached for %1; next refresh at %2</source>
        <extracomment>%1 is the account&apos;s name, %2 a time of day, with the day when not today</extracomment>
        <translation>Límite de peticiones alcanzado en %1; próxima actualización a las %2</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests for %3</source>
        <extracomment>%1 and %2 are counts, %3 is the account&apos;s name</extracomment>
        <translation>Se muestran las primeras %1 de %2 solicitudes de revisión de %3</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests</source>
        <extracomment>%1 and %2 are counts</extracomment>
        <translation>Se muestran las primeras %1 de %2 solicitudes de revisión</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests for %2</source>
        <extracomment>%1 is a count, %2 is the account&apos;s name</extracomment>
        <translation>Se muestran las primeras %1 solicitudes de revisión de %2</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests</source>
        <extracomment>%1 is a count</extracomment>
        <translation>Se muestran las primeras %1 solicitudes de revisión</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2 (resets %3)</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left; %3 is the time the budget resets</extracomment>
        <translation>Peticiones a la API restantes: %1 de %2 (se restablecen a las %3)</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left</extracomment>
        <translation>Peticiones a la API restantes: %1 de %2</translation>
    </message>
    <message>
        <source>Team names need the read:org scope</source>
        <translation>Los nombres de equipo necesitan el ámbito read:org</translation>
    </message>
    <message>
        <source>Some pull requests are hidden: authorise the token for your organisations&apos; single sign-on</source>
        <translation>Algunas pull requests están ocultas: autoriza el token para el inicio de sesión único de tus organizaciones</translation>
    </message>
    <message>
        <source>Some pull requests of %1 are hidden: authorise the token for its single sign-on</source>
        <extracomment>%1 is the name of an organisation on GitHub</extracomment>
        <translation>Algunas pull requests de %1 están ocultas: autoriza el token para su inicio de sesión único</translation>
    </message>
</context>
<context>
    <name>RefreshIntervalChoices</name>
    <message numerus="yes">
        <source>Custom (%n minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones</extracomment>
        <translation>
            <numerusform>Personalizado (%n minuto)</numerusform>
            <numerusform>Personalizado (%n minutos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom (%1 minutes)</source>
        <extracomment>Refresh interval picker: a stored interval that is none of the standard ones; %1 is a number of minutes with a fraction, such as 7.5</extracomment>
        <translation>Personalizado (%1 minutos)</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Refresh interval picker: one of the standard intervals</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotificationContent</name>
    <message>
        <source>%1 #%2 · by %3</source>
        <extracomment>Notification body: %1 is the repository, %2 the pull request&apos;s number, %3 its author&apos;s login</extracomment>
        <translation>%1 #%2 · por %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Last line of a notification listing the first titles of new review requests</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation>
            <numerusform>%n nueva solicitud de revisión</numerusform>
            <numerusform>%n nuevas solicitudes de revisión</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewNotifier</name>
    <message>
        <source>Open</source>
        <extracomment>Notification button that opens the new pull request, or the list of them</extracomment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>SecretServiceCalls</name>
    <message>
        <source>The keyring is locked</source>
        <translation>El depósito de claves está bloqueado</translation>
    </message>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>El depósito de claves no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>No D-Bus session bus to reach the keyring</source>
        <translation>No hay bus de sesión D-Bus para acceder al depósito de claves</translation>
    </message>
    <message>
        <source>The event loop does not run GLib (is QT_NO_GLIB set?)</source>
        <extracomment>QT_NO_GLIB is the name of an environment variable</extracomment>
        <translation>El bucle de eventos no usa GLib (¿está definida QT_NO_GLIB?)</translation>
    </message>
    <message>
        <source>The keyring reported a failure without saying why</source>
        <translation>El depósito de claves ha informado de un fallo sin indicar el motivo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not save settings: %1 is not a valid settings file</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>No se ha podido guardar la configuración: %1 no es un archivo de configuración válido</translation>
    </message>
    <message>
        <source>Could not save settings: cannot write %1</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>No se ha podido guardar la configuración: no se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>Could Not Save Settings</source>
        <translation>No se ha podido guardar la configuración</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quorril is already running</source>
        <translation>Quorril ya está en ejecución</translation>
    </message>
    <message>
        <source>the session bus name %1 belongs to another program that does not answer as Quorril (%2)</source>
        <extracomment>%1 is a D-Bus name, %2 the error the other program gave</extracomment>
        <translation>el nombre de bus de sesión %1 pertenece a otro programa que no responde como Quorril (%2)</translation>
    </message>
</context>
<context>
    <name>Snooze</name>
    <message>
        <source>a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)</source>
        <extracomment>Ends a command-line error about a snooze length; the units m, h, d and w stay as they are</extracomment>
        <translation>un número entero y una unidad: m (minutos), h (horas), d (días) o w (semanas), como 30m, 2h, 1d o 1w; mayor que cero y como máximo un año (365d)</translation>
    </message>
</context>
<context>
    <name>SnoozeCommand</name>
    <message>
        <source>warning: %1 is unreadable; nothing is snoozed, and the next change rewrites it</source>
        <translation>aviso: no se puede leer %1; no hay nada pospuesto y el próximo cambio lo reescribirá</translation>
    </message>
    <message>
        <source>until it changes</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries</extracomment>
        <translation>hasta que cambie</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time</extracomment>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a web address; give the entry&apos;s address as the menu&apos;s &quot;Copy URL&quot; gives it, starting with http:// or https://</source>
        <extracomment>%1 is the command (snooze or wake); &quot;Copy URL&quot; is the tray menu&apos;s command</extracomment>
        <translation>%1: &apos;%2&apos; no es una dirección web; indica la dirección de la entrada tal como la da la orden &quot;Copiar URL&quot; del menú, empezando por http:// o https://</translation>
    </message>
    <message>
        <source>snooze: --for needs a duration: %1</source>
        <translation>snooze: --for necesita una duración: %1</translation>
    </message>
    <message>
        <source>snooze: &apos;%1&apos; is not a duration; give %2</source>
        <translation>snooze: &apos;%1&apos; no es una duración; indica %2</translation>
    </message>
    <message>
        <source>snooze needs the address of an entry</source>
        <translation>snooze necesita la dirección de una entrada</translation>
    </message>
    <message>
        <source>snooze: unexpected argument &apos;%1&apos;</source>
        <translation>snooze: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation>no se ha podido guardar %1: %2</translation>
    </message>
    <message>
        <source>Snoozed %1 until it changes.</source>
        <extracomment>%1 is the entry&apos;s address</extracomment>
        <translation>Se ha pospuesto %1 hasta que cambie.</translation>
    </message>
    <message>
        <source>Snoozed %1 until %2.</source>
        <extracomment>%1 is the entry&apos;s address, %2 a date and time</extracomment>
        <translation>Se ha pospuesto %1 hasta el %2.</translation>
    </message>
    <message>
        <source>Quorril has not listed it yet: it is hidden once a refresh lists it, and forgotten at a refresh that finds it no longer awaits your review.</source>
        <translation>Quorril aún no la ha listado: se ocultará cuando una actualización la liste y se olvidará en la actualización que vea que ya no espera tu revisión.</translation>
    </message>
    <message>
        <source>wake needs the address of an entry</source>
        <translation>wake necesita la dirección de una entrada</translation>
    </message>
    <message>
        <source>wake: unexpected argument &apos;%1&apos;</source>
        <translation>wake: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not snoozed</source>
        <translation>%1 no está pospuesta</translation>
    </message>
    <message>
        <source>Woke %1.</source>
        <extracomment>%1 is the entry&apos;s address, no longer snoozed</extracomment>
        <translation>Se ha reactivado %1.</translation>
    </message>
    <message>
        <source>snoozed: unexpected argument &apos;%1&apos;</source>
        <translation>snoozed: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Nothing is snoozed.</source>
        <translation>No hay nada pospuesto.</translation>
    </message>
</context>
<context>
    <name>SnoozeMenu</name>
    <message>
        <source>Wake Up</source>
        <extracomment>Command that ends a pull request&apos;s snooze at once</extracomment>
        <translation>Reactivar</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Submenu that hides a pull request from the list for a while</extracomment>
        <translation>Posponer</translation>
    </message>
</context>
<context>
    <name>SnoozeTexts</name>
    <message>
        <source>Until It Changes</source>
        <extracomment>Snooze menu entry: hide the pull request until it is updated</extracomment>
        <translation>Hasta que cambie</translation>
    </message>
    <message>
        <source>For a Day</source>
        <extracomment>Snooze menu entry: hide the pull request for one day</extracomment>
        <translation>Durante un día</translation>
    </message>
    <message>
        <source>For a Week</source>
        <extracomment>Snooze menu entry: hide the pull request for one week</extracomment>
        <translation>Durante una semana</translation>
    </message>
    <message>
        <source>Snoozed (%1)</source>
        <extracomment>Menu section of snoozed pull requests; %1 is how many</extracomment>
        <translation>Pospuestas (%1)</translation>
    </message>
    <message>
        <source>Until it changes</source>
        <extracomment>When a snoozed pull request comes back: once it is updated</extracomment>
        <translation>Hasta que cambie</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>When a snoozed pull request comes back; %1 is a date and time</extracomment>
        <translation>Hasta el %1</translation>
    </message>
    <message>
        <source>Snooze Until It Changes</source>
        <extracomment>Command among a pull request&apos;s details: hide it until it is updated</extracomment>
        <translation>Posponer hasta que cambie</translation>
    </message>
    <message>
        <source>Snooze for a Day</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one day</extracomment>
        <translation>Posponer un día</translation>
    </message>
    <message>
        <source>Snooze for a Week</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one week</extracomment>
        <translation>Posponer una semana</translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation>
            <numerusform>%n PR pendiente de revisión</numerusform>
            <numerusform>%n PRs pendientes de revisión</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Usage: quorril status [--json | --waybar] [--follow]</source>
        <extracomment>Only &quot;Usage:&quot; is words; the rest is typed as it is</extracomment>
        <translation>Uso: quorril status [--json | --waybar] [--follow]</translation>
    </message>
    <message>
        <source>status: unexpected argument &apos;%1&apos;</source>
        <translation>status: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>status: --json and --waybar exclude each other</source>
        <translation>status: --json y --waybar se excluyen mutuamente</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <source>lost the connection to the session bus</source>
        <translation>se ha perdido la conexión con el bus de sesión</translation>
    </message>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril no está en ejecución</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Quorril is not running</source>
        <translation>Quorril no está en ejecución</translation>
    </message>
</context>
<context>
    <name>TokenValidation</name>
    <message>
        <source>Missing required &apos;repo&apos; scope. Please create a Classic Personal Access Token with &apos;repo&apos; scope.</source>
        <extracomment>&apos;repo&apos; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>Falta el ámbito necesario &apos;repo&apos;. Crea un token de acceso personal (clásico) con el ámbito &apos;repo&apos;.</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, for example https://github.example.com</source>
        <translation>Introduce la dirección del servidor, por ejemplo https://github.example.com</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <extracomment>The token could not be checked at all; %1 says why, such as a network failure</extracomment>
        <translation>La validación ha fallado: %1</translation>
    </message>
    <message>
        <source>Permission validation failed: %1</source>
        <extracomment>The token&apos;s scopes could not be checked; %1 says why, such as a network failure</extracomment>
        <translation>La validación de permisos ha fallado: %1</translation>
    </message>
    <message>
        <source>Missing required &apos;read_api&apos; scope</source>
        <extracomment>&apos;read_api&apos; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>Falta el ámbito necesario &apos;read_api&apos;</translation>
    </message>
    <message>
        <source>Missing required &apos;read:repository&apos; scope</source>
        <extracomment>&apos;read:repository&apos; is the name of a Gitea token scope; keep it as it is</extracomment>
        <translation>Falta el ámbito necesario &apos;read:repository&apos;</translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation>Respuesta del servidor no válida</translation>
    </message>
    <message>
        <source>Invalid token. Please check your access token.</source>
        <translation>Token no válido. Comprueba tu token de acceso.</translation>
    </message>
    <message>
        <source>Server error (HTTP %1)</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Error del servidor (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>TokenVault</name>
    <message>
        <source>Quorril access token (%1)</source>
        <extracomment>Name of the keyring item that holds an account&apos;s access token, as keyring managers such as Seahorse show it; %1 is the account&apos;s internal key</extracomment>
        <translation>Token de acceso de Quorril (%1)</translation>
    </message>
</context>
<context>
    <name>TrayClipboard</name>
    <message>
        <source>The address could not be copied: on Wayland only a focused window may use the clipboard. Install wl-clipboard, or copy it from the list window.</source>
        <extracomment>Notification when Copy URL from the tray menu cannot reach the clipboard</extracomment>
        <translation>No se pudo copiar la dirección: en Wayland solo una ventana con el foco puede usar el portapapeles. Instale wl-clipboard o cópiela desde la ventana de lista.</translation>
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
            <numerusform>%n solicitud de incorporación de cambios pendiente de revisión</numerusform>
            <numerusform>%n solicitudes de incorporación de cambios pendientes de revisión</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing</source>
        <extracomment>Tray tooltip&apos;s second line while the pull requests are being fetched</extracomment>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>No accounts configured</source>
        <translation>No hay cuentas configuradas</translation>
    </message>
</context>
<context>
    <name>quorril::AboutSettingsTab</name>
    <message>
        <source>Version</source>
        <extracomment>About tab: the application&apos;s version and build number follow</extracomment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID de la aplicación</translation>
    </message>
    <message>
        <source>Support</source>
        <extracomment>About tab: section on supporting the application&apos;s development with money</extracomment>
        <translation>Apoyo</translation>
    </message>
    <message>
        <source>If you find this app useful, consider supporting its development!</source>
        <translation>Si esta aplicación te resulta útil, ¡plantéate apoyar su desarrollo!</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <extracomment>Button that opens the developer&apos;s donation page</extracomment>
        <translation>Invítame a un café</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea.</source>
        <translation>Una aplicación de la bandeja del sistema para seguir las solicitudes de incorporación de cambios en GitHub, GitLab y Gitea.</translation>
    </message>
</context>
<context>
    <name>quorril::AccountFormDialog</name>
    <message>
        <source>Account Name:</source>
        <translation>Nombre de la cuenta:</translation>
    </message>
    <message>
        <source>e.g., Work GitHub, Personal GitLab</source>
        <extracomment>Placeholder of the account name field</extracomment>
        <translation>p. ej., GitHub del trabajo, GitLab personal</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL del servidor:</translation>
    </message>
    <message>
        <source>The token will be sent unencrypted</source>
        <translation>El token se enviará sin cifrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Token de acceso:</translation>
    </message>
    <message>
        <source>Create Token →</source>
        <extracomment>Link that opens the service&apos;s page for creating an access token</extracomment>
        <translation>Crear token →</translation>
    </message>
</context>
<context>
    <name>quorril::AccountRowView</name>
    <message>
        <source>Enabled</source>
        <extracomment>Accessible name of the check box that turns an account on or off</extracomment>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Disable this account</source>
        <translation>Desactivar esta cuenta</translation>
    </message>
    <message>
        <source>Enable this account</source>
        <translation>Activar esta cuenta</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens an account&apos;s menu of further actions (Edit, Delete)</extracomment>
        <translation>Más</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Account menu entry that opens the account form</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Account menu entry that removes the account, after a confirmation</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>This will remove the account and its token. This action cannot be undone.</source>
        <translation>Se eliminarán la cuenta y su token. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsListView</name>
    <message>
        <source>No accounts configured</source>
        <translation>No hay cuentas configuradas</translation>
    </message>
    <message>
        <source>Add an account to start tracking pull requests</source>
        <translation>Añade una cuenta para empezar a seguir las solicitudes de incorporación de cambios</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Button that opens the menu of services to add an account for</extracomment>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>Token Missing</source>
        <translation>Falta el token</translation>
    </message>
    <message>
        <source>The token of %1 is missing from the keyring, so the account cannot be edited. Remove the account and add it again with a new token, or cancel to keep it as it is.</source>
        <extracomment>%1 is the account&apos;s name</extracomment>
        <translation>El token de %1 no está en el depósito de claves, así que no se puede editar la cuenta. Elimina la cuenta y vuelve a añadirla con un token nuevo, o cancela para dejarla como está.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keyring Unavailable</source>
        <translation>Depósito de claves no disponible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>No se ha podido eliminar</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsSettingsTab</name>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Configure your Git service accounts to track pull requests across multiple providers.</source>
        <translation>Configura tus cuentas de servicios Git para seguir las solicitudes de incorporación de cambios de varios proveedores.</translation>
    </message>
</context>
<context>
    <name>quorril::AdvancedSettingsTab</name>
    <message>
        <source>Preview</source>
        <extracomment>Settings section title: trying the application with sample data</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Enable demo mode to preview the app with sample pull requests. No account configuration required. Perfect for screenshots and app store reviews.</source>
        <translation>Activa el modo de demostración para probar la aplicación con solicitudes de incorporación de cambios de ejemplo. No hace falta configurar ninguna cuenta. Ideal para capturas de pantalla y reseñas en tiendas de aplicaciones.</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Modo de demostración</translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation>
            <numerusform>%n cuenta tiene errores</numerusform>
            <numerusform>%n cuentas tienen errores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::DisplaySettingsTab</name>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Pull requests are sorted by their last updated date. Choose whether to show the newest or oldest PRs first.</source>
        <translation>Las solicitudes de incorporación de cambios se ordenan por su última actualización. Elige si quieres ver primero las más recientes o las más antiguas.</translation>
    </message>
    <message>
        <source>Sort Newest First</source>
        <translation>Primero las más recientes</translation>
    </message>
    <message>
        <source>Longest waiting first</source>
        <translation>Primero las que más esperan</translation>
    </message>
    <message>
        <source>Put the pull requests that have waited longest for your review first, in place of the newest or oldest first.</source>
        <translation>Pon primero las solicitudes de incorporación de cambios que más tiempo llevan esperando tu revisión, en lugar de las más recientes o las más antiguas.</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names (case-insensitive). Supported by GitHub, GitLab, and Gitea.</source>
        <translation>Oculta los borradores y excluye las PRs con ciertas etiquetas. Escribe los nombres de las etiquetas separados por comas (sin distinguir mayúsculas). Compatible con GitHub, GitLab y Gitea.</translation>
    </message>
    <message>
        <source>Hide Draft PRs</source>
        <translation>Ocultar borradores</translation>
    </message>
    <message>
        <source>Exclude Labels:</source>
        <translation>Excluir etiquetas:</translation>
    </message>
    <message>
        <source>bug, wontfix, dependencies</source>
        <extracomment>Placeholder: example pull request label names, comma-separated; the user&apos;s own labels are matched exactly, so keep names a project in this language would use</extracomment>
        <translation>error, duplicado, dependencias</translation>
    </message>
    <message>
        <source>Exclude Repositories:</source>
        <translation>Excluir repositorios:</translation>
    </message>
    <message>
        <source>Comma-separated owner/name, case-insensitive; * matches anything.</source>
        <extracomment>&quot;owner/name&quot; stands for how a repository is written, such as acme/docs</extracomment>
        <translation>propietario/nombre separados por comas, sin distinguir mayúsculas; * equivale a cualquier texto.</translation>
    </message>
    <message>
        <source>Hide Requests from Bots</source>
        <translation>Ocultar solicitudes de bots</translation>
    </message>
    <message>
        <source>Show with mine</source>
        <extracomment>Team review requests are listed together with the user&apos;s own requests</extracomment>
        <translation>Mostrar con las mías</translation>
    </message>
    <message>
        <source>Show apart</source>
        <extracomment>Team review requests are listed in a group of their own</extracomment>
        <translation>Mostrar aparte</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Team review requests are not listed</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Team review requests:</source>
        <translation>Solicitudes de revisión a equipos:</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Agrupación</translation>
    </message>
    <message>
        <source>Organize pull requests by repository name for easier navigation across multiple projects.</source>
        <translation>Agrupa las solicitudes de incorporación de cambios por repositorio para moverte con más facilidad entre varios proyectos.</translation>
    </message>
    <message>
        <source>Group by Repository</source>
        <translation>Agrupar por repositorio</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja del sistema</translation>
    </message>
    <message>
        <source>Automatic follows the desktop&apos;s light or dark style and is light on GNOME&apos;s top bar. Choose Light for a dark panel or Dark for a light one if the icon is hard to see.</source>
        <extracomment>&quot;Automatic&quot;, &quot;Light&quot; and &quot;Dark&quot; name the choices of the Icon Color picker below</extracomment>
        <translation>«Automático» sigue el estilo claro u oscuro del escritorio y es claro en la barra superior de GNOME. Elige «Claro» para un panel oscuro u «Oscuro» para uno claro si el icono se ve mal.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Tray icon style that follows the desktop&apos;s light or dark style</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Tray icon style: a light icon, for dark panels</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Tray icon style: a dark icon, for light panels</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>Color del icono</translation>
    </message>
    <message>
        <source>The menu lists this many pull requests; the list window shows them all.</source>
        <translation>El menú muestra esta cantidad de pull requests; la ventana de lista las muestra todas.</translation>
    </message>
    <message>
        <source>Entries in the menu</source>
        <extracomment>How many pull requests the tray menu lists before &quot;Show All&quot;</extracomment>
        <translation>Entradas en el menú</translation>
    </message>
</context>
<context>
    <name>quorril::GeneralSettingsTab</name>
    <message>
        <source>Startup</source>
        <extracomment>Settings section title: what happens when the user logs in</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Automatically start Quorril when you log in to your computer.</source>
        <translation>Inicia Quorril automáticamente al iniciar sesión en tu equipo.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Settings section title: how often pull requests are fetched (not software updates)</extracomment>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>How often the app checks for new pull requests. More frequent updates may impact battery life.</source>
        <translation>Con qué frecuencia la aplicación busca nuevas solicitudes de incorporación de cambios. Actualizar más a menudo puede acortar la duración de la batería.</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Show a desktop notification when a pull request newly asks for your review.</source>
        <translation>Muestra una notificación del escritorio cuando una solicitud de incorporación de cambios pida tu revisión por primera vez.</translation>
    </message>
    <message>
        <source>Notify about new review requests</source>
        <translation>Notificar nuevas solicitudes de revisión</translation>
    </message>
</context>
<context>
    <name>quorril::ListDetailsPane</name>
    <message>
        <source>Select a pull request to see its details.</source>
        <translation>Selecciona una solicitud de incorporación de cambios para ver sus detalles.</translation>
    </message>
</context>
<context>
    <name>quorril::ListWindow</name>
    <message>
        <source>Search by title, repository, author or label</source>
        <translation>Buscar por título, repositorio, autor o etiqueta</translation>
    </message>
    <message>
        <source>Search pull requests</source>
        <extracomment>The search field&apos;s name for screen readers</extracomment>
        <translation>Buscar solicitudes de incorporación de cambios</translation>
    </message>
    <message>
        <source>Pull requests</source>
        <extracomment>The list&apos;s name for screen readers</extracomment>
        <translation>Solicitudes de incorporación de cambios</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Command on a list entry</extracomment>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <extracomment>Command on a list entry: copies its web address</extracomment>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Command on a list entry: hides it for a while</extracomment>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Button that fetches the pull requests again</extracomment>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <extracomment>Button that opens the settings window</extracomment>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button that ends Quorril, tray included</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>How many entries the search leaves of all of them</extracomment>
        <translation>%1 de %2 visibles</translation>
    </message>
</context>
<context>
    <name>quorril::OnboardingWindow</name>
    <message>
        <source>Welcome to Quorril</source>
        <translation>Te damos la bienvenida a Quorril</translation>
    </message>
    <message>
        <source>Select your Git service provider to get started</source>
        <translation>Elige tu proveedor de servicios Git para empezar</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that opens the account form for the chosen provider</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>quorril::ProviderCard</name>
    <message>
        <source>Self-hosted</source>
        <extracomment>Under a provider&apos;s name: the user runs that server themselves</extracomment>
        <translation>Autoalojado</translation>
    </message>
</context>
<context>
    <name>quorril::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Settings tab</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Settings tab: sorting, filtering, grouping and the tray icon&apos;s look</extracomment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>Settings tab</extracomment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Settings tab: the application&apos;s name, version and support page</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>quorril::Shell</name>
    <message>
        <source>no system tray is available; the tray icon cannot be shown until one starts</source>
        <translation>no hay ninguna bandeja del sistema disponible; el icono de la bandeja no se mostrará hasta que se inicie una</translation>
    </message>
</context>
</TS>
