<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutText</name>
    <message>
        <source>Unknown</source>
        <extracomment>Version or build number that is not known</extracomment>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>AccountFormContent</name>
    <message>
        <source>• Use a Classic Personal Access Token</source>
        <translation>• Use um token de acesso pessoal clássico</translation>
    </message>
    <message>
        <source>• Required scope: repo</source>
        <extracomment>&quot;repo&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Escopo necessário: repo</translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation>Editar conta</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Account form button that stores the changed account</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add %1 Account</source>
        <extracomment>Title of the account form; %1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Adicionar conta do %1</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Account form button that stores the new account</extracomment>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Configure your %1 account to track pull requests.</source>
        <extracomment>%1 is the service, such as GitHub or GitLab</extracomment>
        <translation>Configure sua conta do %1 para acompanhar solicitações de pull.</translation>
    </message>
    <message>
        <source>Enter the address of your GitHub Enterprise Server</source>
        <translation>Digite o endereço do seu GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>• Required scope: read_api</source>
        <extracomment>&quot;read_api&quot; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>• Escopo necessário: read_api</translation>
    </message>
    <message>
        <source>Enter the base API URL for your %1 instance</source>
        <extracomment>%1 is the service, such as Gitea</extracomment>
        <translation>Digite a URL base da API da sua instância do %1</translation>
    </message>
    <message>
        <source>Requires: Gitea 1.22.0+ or Forgejo 10.0+</source>
        <extracomment>The oldest server versions that work with the application</extracomment>
        <translation>Requer: Gitea 1.22.0+ ou Forgejo 10.0+</translation>
    </message>
    <message>
        <source>Enter your token</source>
        <extracomment>Placeholder of the access token field</extracomment>
        <translation>Digite seu token</translation>
    </message>
    <message>
        <source>• Required scopes: read:issue, read:repository, and read:user</source>
        <extracomment>The names after the colon are Gitea token scopes; keep them as they are</extracomment>
        <translation>• Escopos necessários: read:issue, read:repository e read:user</translation>
    </message>
    <message>
        <source>Saving account...</source>
        <translation>Salvando conta...</translation>
    </message>
    <message>
        <source>Validating token...</source>
        <translation>Validando token...</translation>
    </message>
    <message>
        <source>• Optional scope: read:org, to name the teams asked</source>
        <extracomment>&quot;read:org&quot; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>• Escopo opcional: read:org, para nomear as equipes solicitadas</translation>
    </message>
</context>
<context>
    <name>AccountRowText</name>
    <message>
        <source>Last: %1</source>
        <extracomment>Account row: when the account&apos;s pull requests were last fetched, e.g. &quot;3 hours ago&quot;</extracomment>
        <translation>Última busca: %1</translation>
    </message>
    <message>
        <source>Last: %1 · %2</source>
        <extracomment>Account row: the last fetch, then the request budget the server announced</extracomment>
        <translation>Última busca: %1 · %2</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>Title of the confirmation before an account is deleted; %1 is the account&apos;s name</extracomment>
        <translation>Excluir %1?</translation>
    </message>
</context>
<context>
    <name>AccountSaving</name>
    <message>
        <source>Failed to save token: %1</source>
        <extracomment>%1 says why, such as the keyring being locked</extracomment>
        <translation>Falha ao salvar o token: %1</translation>
    </message>
    <message>
        <source>Invalid token or server URL. Please check and try again.</source>
        <translation>Token ou URL do servidor inválidos. Verifique e tente novamente.</translation>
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
        <translation>Nenhuma conta configurada.</translation>
    </message>
    <message>
        <source>enabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>ativada</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>An account&apos;s state in the plain account list</extracomment>
        <translation>desativada</translation>
    </message>
    <message>
        <source>no account with the id or name &apos;%1&apos;</source>
        <translation>nenhuma conta com o id ou nome &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts are named &apos;%1&apos;; give one of their ids instead: %2</source>
        <translation>
            <numerusform>%n conta se chama &apos;%1&apos;; informe o id dela: %2</numerusform>
            <numerusform>%n contas se chamam &apos;%1&apos;; informe o id de uma delas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>accounts %1 takes one account id or name</source>
        <translation>accounts %1 recebe um id ou nome de conta</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>Conta removida: %1</translation>
    </message>
    <message>
        <source>Enabled %1</source>
        <translation>Conta ativada: %1</translation>
    </message>
    <message>
        <source>Disabled %1</source>
        <translation>Conta desativada: %1</translation>
    </message>
</context>
<context>
    <name>AddAccountCommand</name>
    <message>
        <source>accounts add reads the token from standard input only: pipe it in and pass --token-stdin</source>
        <translation>accounts add lê o token apenas da entrada padrão: envie-o por pipe e passe --token-stdin</translation>
    </message>
    <message>
        <source>accounts add: unknown option &apos;%1&apos;</source>
        <translation>accounts add: opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>accounts add: unexpected argument</source>
        <translation>accounts add: argumento inesperado</translation>
    </message>
    <message>
        <source>accounts add: %1 needs a value</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 precisa de um valor</translation>
    </message>
    <message>
        <source>accounts add: %1 given twice</source>
        <extracomment>%1 is an option such as --name</extracomment>
        <translation>accounts add: %1 informado duas vezes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of the provider names the command line takes: &quot;github, gitlab, gitea or github-enterprise&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>GitHub accounts always use %1; --base-url is for GitLab, Gitea and GitHub Enterprise Server</source>
        <translation>Contas do GitHub sempre usam %1; --base-url é para GitLab, Gitea e GitHub Enterprise Server</translation>
    </message>
    <message>
        <source>Gitea accounts need --base-url, the server&apos;s API address (for example https://gitea.example.com/api/v1)</source>
        <translation>Contas do Gitea precisam de --base-url, o endereço da API do servidor (por exemplo https://gitea.example.com/api/v1)</translation>
    </message>
    <message>
        <source>GitHub Enterprise Server accounts need --base-url, the server&apos;s address (for example https://github.example.com; HOST/api/v3 is taken too)</source>
        <translation>Contas do GitHub Enterprise Server precisam de --base-url, o endereço do servidor (por exemplo https://github.example.com; HOST/api/v3 também é aceito)</translation>
    </message>
    <message>
        <source>accounts add needs --provider %1</source>
        <translation>accounts add precisa de --provider %1</translation>
    </message>
    <message>
        <source>unknown provider &apos;%1&apos; (%2)</source>
        <translation>provedor desconhecido &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>accounts add needs a non-blank --name</source>
        <translation>accounts add precisa de um --name não vazio</translation>
    </message>
    <message>
        <source>accounts add needs --token-stdin and the token on standard input</source>
        <translation>accounts add precisa de --token-stdin e do token na entrada padrão</translation>
    </message>
    <message>
        <source>warning: The token will be sent unencrypted (plain http to %1)</source>
        <translation>aviso: o token será enviado sem criptografia (http simples para %1)</translation>
    </message>
    <message>
        <source>Token (input hidden, end with Enter): </source>
        <extracomment>The prompt for the token typed in the terminal; what is typed is not shown</extracomment>
        <translation>Token (entrada oculta, termine com Enter): </translation>
    </message>
    <message>
        <source>no token on standard input</source>
        <translation>nenhum token na entrada padrão</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <extracomment>%1 is the account&apos;s name and provider, %2 its id</extracomment>
        <translation>Conta adicionada: %1 %2</translation>
    </message>
</context>
<context>
    <name>CancelledError</name>
    <message>
        <source>Operation cancelled</source>
        <translation>Operação cancelada</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>config takes at most a key and a value</source>
        <translation>config recebe no máximo uma chave e um valor</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (known: %2)</source>
        <translation>configuração desconhecida &apos;%1&apos; (conhecidas: %2)</translation>
    </message>
    <message>
        <source>%1 takes true or false, not &apos;%2&apos;</source>
        <extracomment>%1 is a setting&apos;s name; true and false are typed as they are</extracomment>
        <translation>%1 aceita true ou false, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 aceita um número de segundos de %2 a %3, não &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <extracomment>%1 is a setting&apos;s name, %2 the values it takes (typed as they are)</extracomment>
        <translation>%1 aceita %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Try &apos;quorril --help&apos; for more information.</source>
        <translation>Use &apos;quorril --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a setting&apos;s name</extracomment>
        <translation>%1 aceita um número inteiro de %2 a %3, não &apos;%4&apos;</translation>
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
        <translation>Uso: quorril [COMANDO] [OPÇÕES]

Solicitações de pull (GitLab: merge requests) aguardando sua revisão, de contas
do GitHub, GitHub Enterprise Server, GitLab e Gitea/Forgejo.

Comandos:
  list [--json] [--demo]   busca uma vez e imprime a lista como o menu a exibe
  accounts [--json]        lista as contas
  accounts add --provider PROVIDER --name NAME [--base-url URL] --token-stdin
                           verifica no servidor o token recebido por pipe,
                           guarda-o no chaveiro e adiciona a conta; PROVIDER é
                           github, gitlab, gitea ou github-enterprise (GitHub
                           Enterprise Server); --base-url: o endereço da API de
                           um servidor GitLab ou Gitea, ou o endereço de um
                           Enterprise Server (https://HOST); obrigatório para
                           Gitea e Enterprise Server
  accounts remove|enable|disable ID-or-NAME
                           remove uma conta e seu token, ou a ativa ou desativa
  config [KEY [VALUE]]     mostra ou altera uma configuração
  status [--json | --waybar] [--follow]
                           o que o Quorril em execução mostra, para barras de
                           status; --follow imprime uma linha após cada mudança
                           (saída 3: não está em execução)
  snooze URL [--for DURATION]
                           tira de vista a entrada com este endereço até que
                           ela mude, ou por DURATION: 30m, 2h, 1d, 1w (no
                           máximo um ano)
  wake URL                 traz de volta uma entrada adiada
  snoozed [--json]         lista as entradas adiadas
  --help                   mostra este texto
  --version                mostra a versão

Opções:
  --verbose                imprime linhas de log, inclusive de depuração, na
                           saída de erro padrão

Configurações: isDemoMode, refreshInterval (segundos), sortNewestFirst,
filterDrafts, groupByRepo, excludedLabels (separados por vírgula),
hasCompletedOnboarding, notifyNewReviews, trayIconStyle (auto, light ou dark),
excludedRepositories (padrões owner/name separados por vírgula, * como curinga),
hideBots, teamRequests (show, apart ou hide), sortWaitingLongestFirst, menuEntryLimit (3 a 50).
</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>Re-requested: you requested changes</source>
        <translation>Solicitada de novo: você pediu alterações</translation>
    </message>
    <message>
        <source>Re-requested: you approved</source>
        <translation>Solicitada de novo: você aprovou</translation>
    </message>
    <message>
        <source>Re-requested: you commented</source>
        <translation>Solicitada de novo: você comentou</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed</source>
        <translation>Solicitada de novo: sua revisão foi descartada</translation>
    </message>
    <message>
        <source>Re-requested: you requested changes on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Solicitada de novo: você pediu alterações em %1</translation>
    </message>
    <message>
        <source>Re-requested: you approved on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Solicitada de novo: você aprovou em %1</translation>
    </message>
    <message>
        <source>Re-requested: you commented on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Solicitada de novo: você comentou em %1</translation>
    </message>
    <message>
        <source>Re-requested: your review was dismissed on %1</source>
        <extracomment>%1 is the date of my review, e.g. &quot;3 Mar&quot;</extracomment>
        <translation>Solicitada de novo: sua revisão foi descartada em %1</translation>
    </message>
    <message>
        <source>Checks: passing</source>
        <translation>Verificações: passando</translation>
    </message>
    <message>
        <source>Checks: failing</source>
        <translation>Verificações: falhando</translation>
    </message>
    <message>
        <source>Checks: running</source>
        <translation>Verificações: em execução</translation>
    </message>
    <message>
        <source>Requested from you</source>
        <translation>Revisão solicitada a você</translation>
    </message>
    <message>
        <source>Requested from you and team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Revisão solicitada a você e à equipe %1</translation>
    </message>
    <message>
        <source>Requested from team %1</source>
        <extracomment>%1 lists team names, e.g. &quot;Core, Web&quot;</extracomment>
        <translation>Revisão solicitada à equipe %1</translation>
    </message>
    <message>
        <source>Requested from a team</source>
        <translation>Revisão solicitada a uma equipe</translation>
    </message>
    <message>
        <source>Waiting less than a minute</source>
        <translation>Aguardando há menos de um minuto</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n minutes</source>
        <translation>
            <numerusform>Aguardando há %n minuto</numerusform>
            <numerusform>Aguardando há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n hours</source>
        <translation>
            <numerusform>Aguardando há %n hora</numerusform>
            <numerusform>Aguardando há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n days</source>
        <translation>
            <numerusform>Aguardando há %n dia</numerusform>
            <numerusform>Aguardando há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Failing</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: its checks fail</extracomment>
        <translation>Falhando</translation>
    </message>
    <message>
        <source>Re-requested</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: my review is asked again</extracomment>
        <translation>Solicitada de novo</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Word before an entry&apos;s title where the tray draws no symbol: a draft pull request</extracomment>
        <translation>Rascunho</translation>
    </message>
</context>
<context>
    <name>ErrorMessages</name>
    <message>
        <source>The keyring cannot be read. Check that it is running, then retry.</source>
        <translation>Não é possível ler o chaveiro. Verifique se ele está em execução e tente novamente.</translation>
    </message>
    <message>
        <source>Your GitLab token is invalid or expired. Please update it.</source>
        <translation>Seu token do GitLab é inválido ou expirou. Atualize-o.</translation>
    </message>
    <message>
        <source>Your Gitea token is invalid or expired. Please update it.</source>
        <translation>Seu token do Gitea é inválido ou expirou. Atualize-o.</translation>
    </message>
    <message>
        <source>Your token is invalid or expired. Please update it.</source>
        <translation>Seu token é inválido ou expirou. Atualize-o.</translation>
    </message>
    <message>
        <source>Access denied. Please check your token permissions.</source>
        <translation>Acesso negado. Verifique as permissões do seu token.</translation>
    </message>
    <message>
        <source>GitLab API rate limit exceeded. Try again later.</source>
        <translation>Limite de requisições da API do GitLab excedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Gitea API rate limit exceeded. Try again later.</source>
        <translation>Limite de requisições da API do Gitea excedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Limite de requisições da API excedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>SSL error. Check your network security settings or try again.</source>
        <translation>Erro de SSL. Verifique suas configurações de segurança de rede ou tente novamente.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Sem conexão com a internet. Verifique suas configurações de rede.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Não é possível acessar o servidor. Verifique suas configurações de DNS ou de rede.</translation>
    </message>
    <message>
        <source>Request timed out. Your connection may be slow or unstable.</source>
        <translation>A requisição expirou. Sua conexão pode estar lenta ou instável.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Falha na conexão. O servidor pode estar inacessível.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your internet connection.</source>
        <translation>Você parece estar sem conexão. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Network error. Check your connection and try again.</source>
        <translation>Erro de rede. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Server error. The service may be temporarily unavailable.</source>
        <translation>Erro no servidor. O serviço pode estar temporariamente indisponível.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>FetchCollector</name>
    <message>
        <source>No token found</source>
        <translation>Nenhum token encontrado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>GitHubService</name>
    <message>
        <source>Unknown GraphQL error</source>
        <translation>Erro de GraphQL desconhecido</translation>
    </message>
    <message>
        <source>an empty page announces more results</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>uma página vazia anuncia mais resultados</translation>
    </message>
    <message>
        <source>the next page has no cursor</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>a próxima página não tem cursor</translation>
    </message>
    <message>
        <source>the next-page cursor repeats an earlier one</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>o cursor da próxima página repete um anterior</translation>
    </message>
</context>
<context>
    <name>GitLabService</name>
    <message>
        <source>the next page is not a page number</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>a próxima página não é um número de página</translation>
    </message>
    <message>
        <source>page %1 does not follow page %2</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>a página %1 não vem depois da página %2</translation>
    </message>
    <message>
        <source>the next-page link is not a valid address</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>o link da próxima página não é um endereço válido</translation>
    </message>
    <message>
        <source>the next-page link leads to another server</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>o link da próxima página leva a outro servidor</translation>
    </message>
    <message>
        <source>the next-page link repeats an earlier page</source>
        <extracomment>Completes &quot;Invalid response from API: %1.&quot; when paging goes astray</extracomment>
        <translation>o link da próxima página repete uma página anterior</translation>
    </message>
</context>
<context>
    <name>GitServiceError</name>
    <message>
        <source>API rate limit exceeded. Try again later.</source>
        <translation>Limite de requisições da API excedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>API rate limit exceeded. Try again now.</source>
        <translation>Limite de requisições da API excedido. Tente novamente agora.</translation>
    </message>
    <message numerus="yes">
        <source>API rate limit exceeded. Retry in %n minutes.</source>
        <translation>
            <numerusform>Limite de requisições da API excedido. Tente novamente em %n minuto.</numerusform>
            <numerusform>Limite de requisições da API excedido. Tente novamente em %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Erro HTTP: %1</translation>
    </message>
    <message>
        <source>Insufficient permissions: %1</source>
        <extracomment>%1 is the server&apos;s own explanation</extracomment>
        <translation>Permissões insuficientes: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <extracomment>%1 is the reason the network layer or the server gave</extracomment>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>Access token not found. Please restart the app to configure your token.</source>
        <translation>Token de acesso não encontrado. Reinicie o aplicativo para configurar seu token.</translation>
    </message>
    <message>
        <source>Invalid API URL.</source>
        <translation>URL da API inválida.</translation>
    </message>
    <message>
        <source>Invalid response from API: %1.</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;the next page has no cursor&quot;</extracomment>
        <translation>Resposta inválida da API: %1.</translation>
    </message>
    <message>
        <source>Invalid response from API.</source>
        <translation>Resposta inválida da API.</translation>
    </message>
    <message>
        <source>Unauthorized. Please check your access token.</source>
        <translation>Não autorizado. Verifique seu token de acesso.</translation>
    </message>
    <message>
        <source>Access forbidden. Check token permissions.</source>
        <translation>Acesso proibido. Verifique as permissões do token.</translation>
    </message>
    <message>
        <source>No internet connection. Check your network settings.</source>
        <translation>Sem conexão com a internet. Verifique suas configurações de rede.</translation>
    </message>
    <message>
        <source>Request timed out. Check your connection or try again.</source>
        <translation>A requisição expirou. Verifique sua conexão ou tente novamente.</translation>
    </message>
    <message>
        <source>Cannot reach server. Check your DNS or network settings.</source>
        <translation>Não é possível acessar o servidor. Verifique suas configurações de DNS ou de rede.</translation>
    </message>
    <message>
        <source>Connection failed. The server may be unreachable.</source>
        <translation>Falha na conexão. O servidor pode estar inacessível.</translation>
    </message>
    <message>
        <source>SSL/TLS error. Check your network security settings.</source>
        <translation>Erro de SSL/TLS. Verifique suas configurações de segurança de rede.</translation>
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
        <translation>A requisição expirou.</translation>
    </message>
    <message>
        <source>The response is larger than %1.</source>
        <extracomment>%1 is a size such as &quot;5 MiB&quot;</extracomment>
        <translation>A resposta é maior que %1.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Keyring error: %1</source>
        <extracomment>%1 is the keyring service&apos;s own description of the failure</extracomment>
        <translation>Erro do chaveiro: %1</translation>
    </message>
    <message>
        <source>Unable to save token to keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Não foi possível salvar o token no chaveiro (status: %1)</translation>
    </message>
    <message>
        <source>Unable to delete token from keyring (status: %1)</source>
        <extracomment>%1 is the secret service&apos;s error code</extracomment>
        <translation>Não foi possível excluir o token do chaveiro (status: %1)</translation>
    </message>
    <message>
        <source>Invalid token data</source>
        <translation>Dados de token inválidos</translation>
    </message>
    <message>
        <source>The keyring is locked. Unlock it to load pull requests.</source>
        <translation>O chaveiro está bloqueado. Desbloqueie-o para carregar as solicitações de pull.</translation>
    </message>
</context>
<context>
    <name>LibsecretStore</name>
    <message>
        <source>The keyring gave no secret for the item</source>
        <translation>O chaveiro não forneceu nenhum segredo para o item</translation>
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
        <translation>Nenhuma conta ativada. Adicione uma com &apos;quorril accounts add&apos; ou execute &apos;quorril list --demo&apos; para ver dados de exemplo.</translation>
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
        <translation>%1  [rascunho]</translation>
    </message>
    <message>
        <source>success</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>An account&apos;s state in the plain list</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>loading</source>
        <extracomment>An account&apos;s state in the plain list: its pull requests are being fetched</extracomment>
        <translation>carregando</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>An account&apos;s state in the plain list: not fetched yet</extracomment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>No pull requests awaiting review.</source>
        <translation>Nenhuma solicitação de pull aguardando revisão.</translation>
    </message>
    <message>
        <source>(unknown repository)</source>
        <translation>(repositório desconhecido)</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3 - %4</source>
        <extracomment>An account in the plain list: its name, provider and state, then the error</extracomment>
        <translation>Conta %1 (%2): %3 - %4</translation>
    </message>
    <message>
        <source>Account %1 (%2): %3</source>
        <translation>Conta %1 (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>Snoozed: %n (quorril snoozed lists them)</source>
        <translation>
            <numerusform>Entradas adiadas: %n (veja com quorril snoozed)</numerusform>
            <numerusform>Entradas adiadas: %n (veja com quorril snoozed)</numerusform>
        </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>ListRowText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>há %n h</numerusform>
            <numerusform>há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>há %n d</numerusform>
            <numerusform>há %n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n y ago</source>
        <extracomment>How long ago, short for a list row</extracomment>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <extracomment>Updated less than a minute ago</extracomment>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>updated %1</source>
        <extracomment>%1 says how long ago, such as &quot;2 h ago&quot;</extracomment>
        <translation>atualizada %1</translation>
    </message>
    <message>
        <source>%1, updated %2</source>
        <extracomment>What a screen reader says for a list row: %1 the entry, %2 how long ago</extracomment>
        <translation>%1, atualizada %2</translation>
    </message>
</context>
<context>
    <name>ListWindowTitle</name>
    <message>
        <source>No system tray found: Quorril keeps running when this window is closed.</source>
        <translation>Nenhuma bandeja do sistema encontrada: o Quorril continua em execução quando esta janela é fechada.</translation>
    </message>
</context>
<context>
    <name>LoginItemService</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <extracomment>%1 is the path of the user&apos;s autostart folder</extracomment>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason the system gave</extracomment>
        <translation>Não é possível remover %1: %2</translation>
    </message>
</context>
<context>
    <name>MenuContent</name>
    <message>
        <source>Team Requests (%1)</source>
        <extracomment>Tray menu header of requests made to my teams only; %1 is how many</extracomment>
        <translation>Solicitações à equipe (%1)</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Tray menu command that fetches the pull requests again</extracomment>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Refresh pull requests</source>
        <translation>Atualizar solicitações de pull</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Tray menu command that ends the application</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Show All %1 in the List Window…</source>
        <extracomment>Tray menu command after the first entries; %1 is how many entries there are in all</extracomment>
        <translation>Mostrar todos os %1 na janela de lista…</translation>
    </message>
</context>
<context>
    <name>MenuRows</name>
    <message>
        <source>Loading pull requests...</source>
        <translation>Carregando solicitações de pull...</translation>
    </message>
    <message>
        <source>Unable to load pull requests</source>
        <translation>Não foi possível carregar as solicitações de pull</translation>
    </message>
    <message>
        <source>Not updated: %1</source>
        <extracomment>%1 lists the names of the accounts whose refresh failed</extracomment>
        <translation>Não atualizadas: %1</translation>
    </message>
    <message>
        <source>Update Token</source>
        <extracomment>Tray menu command that opens the account&apos;s token setting</extracomment>
        <translation>Atualizar token</translation>
    </message>
    <message>
        <source>Retry</source>
        <extracomment>Tray menu command that fetches the pull requests again after an error</extracomment>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>No Connection</source>
        <extracomment>Tray menu heading when the computer is offline</extracomment>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Check your internet connection and try again</source>
        <translation>Verifique sua conexão com a internet e tente novamente</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <extracomment>Tray menu line when no pull request awaits my review</extracomment>
        <translation>Tudo em dia!</translation>
    </message>
    <message>
        <source>No Accounts</source>
        <extracomment>Tray menu heading when no account is set up</extracomment>
        <translation>Nenhuma conta</translation>
    </message>
    <message>
        <source>Add an account to see pull requests awaiting your review</source>
        <translation>Adicione uma conta para ver as solicitações de pull aguardando sua revisão</translation>
    </message>
    <message>
        <source>Add Account...</source>
        <extracomment>Tray menu command that opens the window to add an account</extracomment>
        <translation>Adicionar conta...</translation>
    </message>
</context>
<context>
    <name>PullRequestEntry</name>
    <message>
        <source>%1 in %2 by %3</source>
        <extracomment>Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author&apos;s login</extracomment>
        <translation>%1 em %2 por %3</translation>
    </message>
    <message>
        <source>Not updated since yesterday at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Sem atualização desde ontem às %1</translation>
    </message>
    <message>
        <source>Not updated since yesterday, %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Sem atualização desde ontem, %1</translation>
    </message>
    <message>
        <source>Not updated since %1</source>
        <extracomment>%1 is a time of day today, or a date and time</extracomment>
        <translation>Sem atualização desde %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>%1 is the author&apos;s login</extracomment>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>The pull request is a draft</extracomment>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Created %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Criação: %1</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a date and time</extracomment>
        <translation>Atualização: %1</translation>
    </message>
</context>
<context>
    <name>PullRequestMenu</name>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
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
        <translation>Limite de requisições atingido para %1; próxima atualização às %2</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests for %3</source>
        <extracomment>%1 and %2 are counts, %3 is the account&apos;s name</extracomment>
        <translation>Mostrando as primeiras %1 de %2 solicitações de revisão de %3</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 review requests</source>
        <extracomment>%1 and %2 are counts</extracomment>
        <translation>Mostrando as primeiras %1 de %2 solicitações de revisão</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests for %2</source>
        <extracomment>%1 is a count, %2 is the account&apos;s name</extracomment>
        <translation>Mostrando as primeiras %1 solicitações de revisão de %2</translation>
    </message>
    <message>
        <source>Showing the first %1 review requests</source>
        <extracomment>%1 is a count</extracomment>
        <translation>Mostrando as primeiras %1 solicitações de revisão</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2 (resets %3)</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left; %3 is the time the budget resets</extracomment>
        <translation>Restam %1 de %2 requisições à API (renova às %3)</translation>
    </message>
    <message>
        <source>API requests left: %1 of %2</source>
        <extracomment>%1 of %2 requests to the server&apos;s API are left</extracomment>
        <translation>Restam %1 de %2 requisições à API</translation>
    </message>
    <message>
        <source>Team names need the read:org scope</source>
        <translation>Nomes de equipe precisam do escopo read:org</translation>
    </message>
    <message>
        <source>Some pull requests are hidden: authorise the token for your organisations&apos; single sign-on</source>
        <translation>Algumas pull requests estão ocultas: autorize o token para o login único das suas organizações</translation>
    </message>
    <message>
        <source>Some pull requests of %1 are hidden: authorise the token for its single sign-on</source>
        <extracomment>%1 is the name of an organisation on GitHub</extracomment>
        <translation>Algumas pull requests de %1 estão ocultas: autorize o token para o login único dela</translation>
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
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new review requests</source>
        <translation>
            <numerusform>%n nova solicitação de revisão</numerusform>
            <numerusform>%n novas solicitações de revisão</numerusform>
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
        <translation>O chaveiro está bloqueado</translation>
    </message>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>O chaveiro não respondeu a tempo</translation>
    </message>
    <message>
        <source>No D-Bus session bus to reach the keyring</source>
        <translation>Nenhum barramento de sessão D-Bus para acessar o chaveiro</translation>
    </message>
    <message>
        <source>The event loop does not run GLib (is QT_NO_GLIB set?)</source>
        <extracomment>QT_NO_GLIB is the name of an environment variable</extracomment>
        <translation>O laço de eventos não executa a GLib (QT_NO_GLIB está definida?)</translation>
    </message>
    <message>
        <source>The keyring reported a failure without saying why</source>
        <translation>O chaveiro relatou uma falha sem dizer o motivo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not save settings: %1 is not a valid settings file</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Não foi possível salvar as configurações: %1 não é um arquivo de configurações válido</translation>
    </message>
    <message>
        <source>Could not save settings: cannot write %1</source>
        <extracomment>%1 is the path of the settings file</extracomment>
        <translation>Não foi possível salvar as configurações: não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>Could Not Save Settings</source>
        <translation>Não foi possível salvar as configurações</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quorril is already running</source>
        <translation>O Quorril já está em execução</translation>
    </message>
    <message>
        <source>the session bus name %1 belongs to another program that does not answer as Quorril (%2)</source>
        <extracomment>%1 is a D-Bus name, %2 the error the other program gave</extracomment>
        <translation>o nome de barramento de sessão %1 pertence a outro programa que não responde como o Quorril (%2)</translation>
    </message>
</context>
<context>
    <name>Snooze</name>
    <message>
        <source>a whole number and a unit: m (minutes), h (hours), d (days) or w (weeks), such as 30m, 2h, 1d or 1w; more than zero and at most a year (365d)</source>
        <extracomment>Ends a command-line error about a snooze length; the units m, h, d and w stay as they are</extracomment>
        <translation>um número inteiro e uma unidade: m (minutos), h (horas), d (dias) ou w (semanas), como 30m, 2h, 1d ou 1w; maior que zero e no máximo um ano (365d)</translation>
    </message>
</context>
<context>
    <name>SnoozeCommand</name>
    <message>
        <source>warning: %1 is unreadable; nothing is snoozed, and the next change rewrites it</source>
        <translation>aviso: %1 está ilegível; nada está adiado, e a próxima alteração o reescreverá</translation>
    </message>
    <message>
        <source>until it changes</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries</extracomment>
        <translation>até que mude</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time</extracomment>
        <translation>até %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a web address; give the entry&apos;s address as the menu&apos;s &quot;Copy URL&quot; gives it, starting with http:// or https://</source>
        <extracomment>%1 is the command (snooze or wake); &quot;Copy URL&quot; is the tray menu&apos;s command</extracomment>
        <translation>%1: &apos;%2&apos; não é um endereço web; informe o endereço da entrada como o comando &quot;Copiar URL&quot; do menu o fornece, começando com http:// ou https://</translation>
    </message>
    <message>
        <source>snooze: --for needs a duration: %1</source>
        <translation>snooze: --for precisa de uma duração: %1</translation>
    </message>
    <message>
        <source>snooze: &apos;%1&apos; is not a duration; give %2</source>
        <translation>snooze: &apos;%1&apos; não é uma duração; informe %2</translation>
    </message>
    <message>
        <source>snooze needs the address of an entry</source>
        <translation>snooze precisa do endereço de uma entrada</translation>
    </message>
    <message>
        <source>snooze: unexpected argument &apos;%1&apos;</source>
        <translation>snooze: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not save %1: %2</source>
        <translation>não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Snoozed %1 until it changes.</source>
        <extracomment>%1 is the entry&apos;s address</extracomment>
        <translation>Entrada %1 adiada até que mude.</translation>
    </message>
    <message>
        <source>Snoozed %1 until %2.</source>
        <extracomment>%1 is the entry&apos;s address, %2 a date and time</extracomment>
        <translation>Entrada %1 adiada até %2.</translation>
    </message>
    <message>
        <source>Quorril has not listed it yet: it is hidden once a refresh lists it, and forgotten at a refresh that finds it no longer awaits your review.</source>
        <translation>O Quorril ainda não a listou: ela será ocultada quando uma atualização a listar, e esquecida em uma atualização que constatar que ela não aguarda mais sua revisão.</translation>
    </message>
    <message>
        <source>wake needs the address of an entry</source>
        <translation>wake precisa do endereço de uma entrada</translation>
    </message>
    <message>
        <source>wake: unexpected argument &apos;%1&apos;</source>
        <translation>wake: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is not snoozed</source>
        <translation>A entrada %1 não está adiada</translation>
    </message>
    <message>
        <source>Woke %1.</source>
        <extracomment>%1 is the entry&apos;s address, no longer snoozed</extracomment>
        <translation>Entrada %1 reativada.</translation>
    </message>
    <message>
        <source>snoozed: unexpected argument &apos;%1&apos;</source>
        <translation>snoozed: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Nothing is snoozed.</source>
        <translation>Nada está adiado.</translation>
    </message>
</context>
<context>
    <name>SnoozeMenu</name>
    <message>
        <source>Wake Up</source>
        <extracomment>Command that ends a pull request&apos;s snooze at once</extracomment>
        <translation>Reativar</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Submenu that hides a pull request from the list for a while</extracomment>
        <translation>Adiar</translation>
    </message>
</context>
<context>
    <name>SnoozeTexts</name>
    <message>
        <source>Until It Changes</source>
        <extracomment>Snooze menu entry: hide the pull request until it is updated</extracomment>
        <translation>Até que mude</translation>
    </message>
    <message>
        <source>For a Day</source>
        <extracomment>Snooze menu entry: hide the pull request for one day</extracomment>
        <translation>Por um dia</translation>
    </message>
    <message>
        <source>For a Week</source>
        <extracomment>Snooze menu entry: hide the pull request for one week</extracomment>
        <translation>Por uma semana</translation>
    </message>
    <message>
        <source>Snoozed (%1)</source>
        <extracomment>Menu section of snoozed pull requests; %1 is how many</extracomment>
        <translation>Adiadas (%1)</translation>
    </message>
    <message>
        <source>Until it changes</source>
        <extracomment>When a snoozed pull request comes back: once it is updated</extracomment>
        <translation>Até que mude</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>When a snoozed pull request comes back; %1 is a date and time</extracomment>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>Snooze Until It Changes</source>
        <extracomment>Command among a pull request&apos;s details: hide it until it is updated</extracomment>
        <translation>Adiar até mudar</translation>
    </message>
    <message>
        <source>Snooze for a Day</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one day</extracomment>
        <translation>Adiar por um dia</translation>
    </message>
    <message>
        <source>Snooze for a Week</source>
        <extracomment>Command among a pull request&apos;s details: hide it for one week</extracomment>
        <translation>Adiar por uma semana</translation>
    </message>
</context>
<context>
    <name>StatusBlock</name>
    <message numerus="yes">
        <source>%n PRs awaiting review</source>
        <extracomment>Tray menu status line; PR is short for pull request</extracomment>
        <translation>
            <numerusform>%n PR aguardando revisão</numerusform>
            <numerusform>%n PRs aguardando revisão</numerusform>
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
        <translation>status: --json e --waybar são mutuamente exclusivos</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>nenhum barramento de sessão: %1</translation>
    </message>
    <message>
        <source>lost the connection to the session bus</source>
        <translation>a conexão com o barramento de sessão foi perdida</translation>
    </message>
    <message>
        <source>Quorril is not running</source>
        <translation>O Quorril não está em execução</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Quorril is not running</source>
        <translation>O Quorril não está em execução</translation>
    </message>
</context>
<context>
    <name>TokenValidation</name>
    <message>
        <source>Missing required &apos;repo&apos; scope. Please create a Classic Personal Access Token with &apos;repo&apos; scope.</source>
        <extracomment>&apos;repo&apos; is the name of a GitHub token scope; keep it as it is</extracomment>
        <translation>Falta o escopo obrigatório &apos;repo&apos;. Crie um token de acesso pessoal clássico com o escopo &apos;repo&apos;.</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, for example https://github.example.com</source>
        <translation>Digite o endereço do servidor, por exemplo https://github.example.com</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <extracomment>The token could not be checked at all; %1 says why, such as a network failure</extracomment>
        <translation>Falha na validação: %1</translation>
    </message>
    <message>
        <source>Permission validation failed: %1</source>
        <extracomment>The token&apos;s scopes could not be checked; %1 says why, such as a network failure</extracomment>
        <translation>Falha na validação das permissões: %1</translation>
    </message>
    <message>
        <source>Missing required &apos;read_api&apos; scope</source>
        <extracomment>&apos;read_api&apos; is the name of a GitLab token scope; keep it as it is</extracomment>
        <translation>Falta o escopo obrigatório &apos;read_api&apos;</translation>
    </message>
    <message>
        <source>Missing required &apos;read:repository&apos; scope</source>
        <extracomment>&apos;read:repository&apos; is the name of a Gitea token scope; keep it as it is</extracomment>
        <translation>Falta o escopo obrigatório &apos;read:repository&apos;</translation>
    </message>
    <message>
        <source>Invalid server response</source>
        <translation>Resposta inválida do servidor</translation>
    </message>
    <message>
        <source>Invalid token. Please check your access token.</source>
        <translation>Token inválido. Verifique seu token de acesso.</translation>
    </message>
    <message>
        <source>Server error (HTTP %1)</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>Erro no servidor (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>TokenVault</name>
    <message>
        <source>Quorril access token (%1)</source>
        <extracomment>Name of the keyring item that holds an account&apos;s access token, as keyring managers such as Seahorse show it; %1 is the account&apos;s internal key</extracomment>
        <translation>Token de acesso do Quorril (%1)</translation>
    </message>
</context>
<context>
    <name>TrayClipboard</name>
    <message>
        <source>The address could not be copied: on Wayland only a focused window may use the clipboard. Install wl-clipboard, or copy it from the list window.</source>
        <extracomment>Notification when Copy URL from the tray menu cannot reach the clipboard</extracomment>
        <translation>Não foi possível copiar o endereço: no Wayland só uma janela em foco pode usar a área de transferência. Instale o wl-clipboard ou copie-o na janela de lista.</translation>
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
            <numerusform>%n solicitação de pull aguardando revisão</numerusform>
            <numerusform>%n solicitações de pull aguardando revisão</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing</source>
        <extracomment>Tray tooltip&apos;s second line while the pull requests are being fetched</extracomment>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>No accounts configured</source>
        <translation>Nenhuma conta configurada</translation>
    </message>
</context>
<context>
    <name>quorril::AboutSettingsTab</name>
    <message>
        <source>Version</source>
        <extracomment>About tab: the application&apos;s version and build number follow</extracomment>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>ID do aplicativo</translation>
    </message>
    <message>
        <source>Support</source>
        <extracomment>About tab: section on supporting the application&apos;s development with money</extracomment>
        <translation>Apoio</translation>
    </message>
    <message>
        <source>If you find this app useful, consider supporting its development!</source>
        <translation>Se este aplicativo for útil para você, considere apoiar o desenvolvimento!</translation>
    </message>
    <message>
        <source>Buy Me a Coffee</source>
        <extracomment>Button that opens the developer&apos;s donation page</extracomment>
        <translation>Buy Me a Coffee</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea.</source>
        <translation>Um aplicativo de barra de menus para acompanhar solicitações de pull no GitHub, GitLab e Gitea.</translation>
    </message>
</context>
<context>
    <name>quorril::AccountFormDialog</name>
    <message>
        <source>Account Name:</source>
        <translation>Nome da conta:</translation>
    </message>
    <message>
        <source>e.g., Work GitHub, Personal GitLab</source>
        <extracomment>Placeholder of the account name field</extracomment>
        <translation>ex.: GitHub do trabalho, GitLab pessoal</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL do servidor:</translation>
    </message>
    <message>
        <source>The token will be sent unencrypted</source>
        <translation>O token será enviado sem criptografia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Token de acesso:</translation>
    </message>
    <message>
        <source>Create Token →</source>
        <extracomment>Link that opens the service&apos;s page for creating an access token</extracomment>
        <translation>Criar token →</translation>
    </message>
</context>
<context>
    <name>quorril::AccountRowView</name>
    <message>
        <source>Enabled</source>
        <extracomment>Accessible name of the check box that turns an account on or off</extracomment>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Disable this account</source>
        <translation>Desativar esta conta</translation>
    </message>
    <message>
        <source>Enable this account</source>
        <translation>Ativar esta conta</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>Button that opens an account&apos;s menu of further actions (Edit, Delete)</extracomment>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Account menu entry that opens the account form</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Account menu entry that removes the account, after a confirmation</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>This will remove the account and its token. This action cannot be undone.</source>
        <translation>Isso removerá a conta e seu token. Esta ação não pode ser desfeita.</translation>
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
        <translation>Nenhuma conta configurada</translation>
    </message>
    <message>
        <source>Add an account to start tracking pull requests</source>
        <translation>Adicione uma conta para começar a acompanhar solicitações de pull</translation>
    </message>
    <message>
        <source>Add Account</source>
        <extracomment>Button that opens the menu of services to add an account for</extracomment>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Token Missing</source>
        <translation>Token ausente</translation>
    </message>
    <message>
        <source>The token of %1 is missing from the keyring, so the account cannot be edited. Remove the account and add it again with a new token, or cancel to keep it as it is.</source>
        <extracomment>%1 is the account&apos;s name</extracomment>
        <translation>O token de %1 não está no chaveiro, então a conta não pode ser editada. Remova a conta e adicione-a novamente com um novo token, ou cancele para mantê-la como está.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Remover conta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keyring Unavailable</source>
        <translation>Chaveiro indisponível</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Falha ao excluir</translation>
    </message>
</context>
<context>
    <name>quorril::AccountsSettingsTab</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Configure your Git service accounts to track pull requests across multiple providers.</source>
        <translation>Configure suas contas de serviços Git para acompanhar solicitações de pull em vários provedores.</translation>
    </message>
</context>
<context>
    <name>quorril::AdvancedSettingsTab</name>
    <message>
        <source>Preview</source>
        <extracomment>Settings section title: trying the application with sample data</extracomment>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Enable demo mode to preview the app with sample pull requests. No account configuration required. Perfect for screenshots and app store reviews.</source>
        <translation>Ative o modo de demonstração para experimentar o aplicativo com solicitações de pull de exemplo. Nenhuma conta precisa ser configurada. Ideal para capturas de tela e avaliações em lojas de aplicativos.</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Modo de demonstração</translation>
    </message>
</context>
<context>
    <name>quorril::AppState</name>
    <message numerus="yes">
        <source>%n accounts have errors</source>
        <translation>
            <numerusform>%n conta tem erros</numerusform>
            <numerusform>%n contas têm erros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorril::DisplaySettingsTab</name>
    <message>
        <source>Sorting</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>Pull requests are sorted by their last updated date. Choose whether to show the newest or oldest PRs first.</source>
        <translation>As solicitações de pull são ordenadas pela data da última atualização. Escolha se as mais recentes ou as mais antigas aparecem primeiro.</translation>
    </message>
    <message>
        <source>Sort Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>Longest waiting first</source>
        <translation>Esperando há mais tempo primeiro</translation>
    </message>
    <message>
        <source>Put the pull requests that have waited longest for your review first, in place of the newest or oldest first.</source>
        <translation>Coloca primeiro as solicitações de pull que esperam há mais tempo pela sua revisão, em vez das mais recentes ou mais antigas.</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Filtragem</translation>
    </message>
    <message>
        <source>Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names (case-insensitive). Supported by GitHub, GitLab, and Gitea.</source>
        <translation>Oculte PRs em rascunho e exclua PRs com rótulos específicos. Digite nomes de rótulos separados por vírgula (sem diferenciar maiúsculas). Compatível com GitHub, GitLab e Gitea.</translation>
    </message>
    <message>
        <source>Hide Draft PRs</source>
        <translation>Ocultar PRs em rascunho</translation>
    </message>
    <message>
        <source>Exclude Labels:</source>
        <translation>Excluir rótulos:</translation>
    </message>
    <message>
        <source>bug, wontfix, dependencies</source>
        <extracomment>Placeholder: example pull request label names, comma-separated; the user&apos;s own labels are matched exactly, so keep names a project in this language would use</extracomment>
        <translation>bug, wontfix, dependências</translation>
    </message>
    <message>
        <source>Exclude Repositories:</source>
        <translation>Excluir repositórios:</translation>
    </message>
    <message>
        <source>Comma-separated owner/name, case-insensitive; * matches anything.</source>
        <extracomment>&quot;owner/name&quot; stands for how a repository is written, such as acme/docs</extracomment>
        <translation>owner/name separados por vírgula, sem diferenciar maiúsculas; * corresponde a qualquer coisa.</translation>
    </message>
    <message>
        <source>Hide Requests from Bots</source>
        <translation>Ocultar solicitações de bots</translation>
    </message>
    <message>
        <source>Show with mine</source>
        <extracomment>Team review requests are listed together with the user&apos;s own requests</extracomment>
        <translation>Mostrar com as minhas</translation>
    </message>
    <message>
        <source>Show apart</source>
        <extracomment>Team review requests are listed in a group of their own</extracomment>
        <translation>Mostrar à parte</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Team review requests are not listed</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Team review requests:</source>
        <translation>Solicitações de revisão à equipe:</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Agrupamento</translation>
    </message>
    <message>
        <source>Organize pull requests by repository name for easier navigation across multiple projects.</source>
        <translation>Organize as solicitações de pull pelo nome do repositório para navegar com facilidade entre vários projetos.</translation>
    </message>
    <message>
        <source>Group by Repository</source>
        <translation>Agrupar por repositório</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Ícone da bandeja do sistema</translation>
    </message>
    <message>
        <source>Automatic follows the desktop&apos;s light or dark style and is light on GNOME&apos;s top bar. Choose Light for a dark panel or Dark for a light one if the icon is hard to see.</source>
        <extracomment>&quot;Automatic&quot;, &quot;Light&quot; and &quot;Dark&quot; name the choices of the Icon Color picker below</extracomment>
        <translation>Automático segue o estilo claro ou escuro da área de trabalho e é claro na barra superior do GNOME. Escolha Claro para um painel escuro ou Escuro para um painel claro se o ícone for difícil de ver.</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>Cor do ícone</translation>
    </message>
    <message>
        <source>The menu lists this many pull requests; the list window shows them all.</source>
        <translation>O menu lista esta quantidade de pull requests; a janela de lista mostra todos.</translation>
    </message>
    <message>
        <source>Entries in the menu</source>
        <extracomment>How many pull requests the tray menu lists before &quot;Show All&quot;</extracomment>
        <translation>Itens no menu</translation>
    </message>
</context>
<context>
    <name>quorril::GeneralSettingsTab</name>
    <message>
        <source>Startup</source>
        <extracomment>Settings section title: what happens when the user logs in</extracomment>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Automatically start Quorril when you log in to your computer.</source>
        <translation>Inicia o Quorril automaticamente quando você entra na sessão do computador.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Settings section title: how often pull requests are fetched (not software updates)</extracomment>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>How often the app checks for new pull requests. More frequent updates may impact battery life.</source>
        <translation>Com que frequência o aplicativo procura novas solicitações de pull. Atualizações mais frequentes podem reduzir a duração da bateria.</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show a desktop notification when a pull request newly asks for your review.</source>
        <translation>Mostra uma notificação na área de trabalho quando uma solicitação de pull passa a pedir sua revisão.</translation>
    </message>
    <message>
        <source>Notify about new review requests</source>
        <translation>Notificar sobre novas solicitações de revisão</translation>
    </message>
</context>
<context>
    <name>quorril::ListDetailsPane</name>
    <message>
        <source>Select a pull request to see its details.</source>
        <translation>Selecione uma solicitação de pull para ver os detalhes.</translation>
    </message>
</context>
<context>
    <name>quorril::ListWindow</name>
    <message>
        <source>Search by title, repository, author or label</source>
        <translation>Pesquisar por título, repositório, autor ou rótulo</translation>
    </message>
    <message>
        <source>Search pull requests</source>
        <extracomment>The search field&apos;s name for screen readers</extracomment>
        <translation>Pesquisar solicitações de pull</translation>
    </message>
    <message>
        <source>Pull requests</source>
        <extracomment>The list&apos;s name for screen readers</extracomment>
        <translation>Solicitações de pull</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Command on a list entry</extracomment>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <extracomment>Command on a list entry: copies its web address</extracomment>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Snooze</source>
        <extracomment>Command on a list entry: hides it for a while</extracomment>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <extracomment>Button that fetches the pull requests again</extracomment>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <extracomment>Button that opens the settings window</extracomment>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button that ends Quorril, tray included</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>How many entries the search leaves of all of them</extracomment>
        <translation>%1 de %2 exibidas</translation>
    </message>
</context>
<context>
    <name>quorril::OnboardingWindow</name>
    <message>
        <source>Welcome to Quorril</source>
        <translation>Boas-vindas ao Quorril</translation>
    </message>
    <message>
        <source>Select your Git service provider to get started</source>
        <translation>Selecione seu provedor de serviço Git para começar</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button that opens the account form for the chosen provider</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>quorril::ProviderCard</name>
    <message>
        <source>Self-hosted</source>
        <extracomment>Under a provider&apos;s name: the user runs that server themselves</extracomment>
        <translation>Auto-hospedado</translation>
    </message>
</context>
<context>
    <name>quorril::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>Settings tab</extracomment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Settings tab: sorting, filtering, grouping and the tray icon&apos;s look</extracomment>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>Settings tab</extracomment>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Settings tab: the application&apos;s name, version and support page</extracomment>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>quorril::Shell</name>
    <message>
        <source>no system tray is available; the tray icon cannot be shown until one starts</source>
        <translation>nenhuma bandeja do sistema disponível; o ícone da bandeja não pode ser mostrado até que uma seja iniciada</translation>
    </message>
</context>
</TS>
