#include "accounts/TokenValidation.h"

#include "models/JsonInteger.h"
#include "models/WebAddress.h"
#include "platform/Errors.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/Paging.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {

const char *const kViewerQuery = "{\n  viewer {\n    login\n  }\n}";
//: 'repo' is the name of a GitHub token scope; keep it as it is
const char *const kRepoScopeMissing =
    QT_TRANSLATE_NOOP("TokenValidation", "Missing required 'repo' scope. Please create a Classic "
                                         "Personal Access Token with 'repo' scope.");
const char *const kEnterpriseAddressExpected = QT_TRANSLATE_NOOP(
    "TokenValidation", "Enter the server's address, for example https://github.example.com");

TokenValidation refused(std::optional<QString> message = std::nullopt) {
    return {false, std::move(message)};
}

TokenValidation refusedWith(const char *sourceText) {
    return refused(QCoreApplication::translate("TokenValidation", sourceText));
}

/// The refusal of a check that could not be completed; `reason` says why.
TokenValidation validationFailed(const QString &reason) {
    //: The token could not be checked at all; %1 says why, such as a network failure
    return refused(
        QCoreApplication::translate("TokenValidation", "Validation failed: %1").arg(reason));
}

/// The refusal of a scope check that could not be completed; `reason` says why.
TokenValidation permissionValidationFailed(const QString &reason) {
    //: The token's scopes could not be checked; %1 says why, such as a network failure
    return refused(
        QCoreApplication::translate("TokenValidation", "Permission validation failed: %1")
            .arg(reason));
}

/// Only http and https, spelled exactly so: a token must not leave over another protocol.
bool isAcceptedAddress(const QString &address) {
    return parsesAsUrl(address) && (address.startsWith(u"https:") || address.startsWith(u"http:"));
}

HttpRequest validationRequest(const QString &address, const QByteArray &authorization) {
    return authorizedRequest(QUrl(address, QUrl::StrictMode), authorization,
                             kValidationRequestLimits);
}

/// A server that asks to slow down says nothing about the token or its scopes.
std::optional<QString> rateLimitDescription(const HttpResponse &response) {
    if (!announcesRateLimit(response))
        return std::nullopt;
    const auto info = parseRateLimitHeaders(response);
    return GitServiceError::rateLimited(info ? info->reset : std::nullopt).description();
}

QCoro::Task<HttpResult> send(HttpRequest request, std::shared_ptr<HttpTransport> transport,
                             std::shared_ptr<Clock> clock) {
    // Nothing cancels a validation once started.
    return performRequest(std::move(request), RetryPolicy::defaultPolicy(), std::move(transport),
                          std::move(clock), Cancellation::create());
}

/// The probe request, or none when its address does not parse.
std::optional<HttpRequest> probeRequest(GitProvider provider, const QString &base,
                                        const QByteArray &authorization,
                                        const QByteArray &identityBody) {
    switch (provider) {
    case GitProvider::github:
    case GitProvider::githubEnterprise: {
        const QString endpoint = provider == GitProvider::github
                                     ? github::graphQLEndpoint(base)
                                     : githubEnterprise::graphQLEndpoint(base);
        HttpRequest request = validationRequest(endpoint, authorization);
        request.method = "POST";
        request.setHeader("Content-Type", "application/json");
        request.body =
            QJsonDocument(QJsonObject{{QStringLiteral("query"), QLatin1String(kViewerQuery)}})
                .toJson(QJsonDocument::Compact);
        return request;
    }
    case GitProvider::gitlab: {
        const QJsonDocument document = QJsonDocument::fromJson(identityBody);
        const auto id = jsonInteger(document.object().value(QStringLiteral("id")));
        if (!document.isObject() || !id)
            return std::nullopt;
        const QString address = gitlab::reviewerProbeAddress(base, *id);
        if (!parsesAsUrl(address))
            return std::nullopt;
        return validationRequest(address, authorization);
    }
    case GitProvider::gitea: {
        const QString address = gitea::repositoriesProbeAddress(base);
        if (!parsesAsUrl(address))
            return std::nullopt;
        return validationRequest(address, authorization);
    }
    }
    return std::nullopt;
}

/// What a probe answer means: GitHub needs a 200; GitLab and Gitea name the scope on a 403.
TokenValidation judgeProbe(GitProvider provider, const HttpResponse &response) {
    const bool passed = response.isHttp && response.statusCode == 200;
    if (passed)
        return {true, std::nullopt};
    if (const auto rateLimit = rateLimitDescription(response))
        return permissionValidationFailed(*rateLimit);
    switch (provider) {
    case GitProvider::github:
    case GitProvider::githubEnterprise:
        return refusedWith(kRepoScopeMissing);
    case GitProvider::gitlab:
        if (response.isHttp && response.statusCode == 403)
            //: 'read_api' is the name of a GitLab token scope; keep it as it is
            return refused(QCoreApplication::translate("TokenValidation",
                                                       "Missing required 'read_api' scope"));
        break;
    case GitProvider::gitea:
        if (response.isHttp && response.statusCode == 403)
            //: 'read:repository' is the name of a Gitea token scope; keep it as it is
            return refused(QCoreApplication::translate("TokenValidation",
                                                       "Missing required 'read:repository' scope"));
        break;
    }
    return refused();
}

/// A classic token names its scopes in X-OAuth-Scopes; a token without that header (a
/// fine-grained one) is left to the probe.
bool namesScopesWithoutRepo(const HttpResponse &identity) {
    const auto scopes = headerValue(identity, u"X-OAuth-Scopes");
    if (!scopes)
        return false;
    for (QStringView scope : QStringView(*scopes).split(u',')) {
        if (scope.trimmed() == u"repo")
            return false;
    }
    return true;
}

/// Where the identity request and the probe go; none for a text that is no Enterprise Server
/// address. An empty base refuses the token.
std::optional<QString> identityBase(GitProvider provider, const QString &baseURL) {
    switch (provider) {
    case GitProvider::github:
        return defaultBaseURL(GitProvider::github);
    case GitProvider::gitlab:
        return baseURL.isEmpty() ? defaultBaseURL(GitProvider::gitlab) : baseURL;
    case GitProvider::gitea:
        return baseURL;
    case GitProvider::githubEnterprise:
        return enterpriseServerAddress(baseURL);
    }
    return std::nullopt;
}

QString identityAddress(GitProvider provider, const QString &base) {
    switch (provider) {
    case GitProvider::github:
        return github::userAddress(base);
    case GitProvider::gitlab:
        return gitlab::userAddress(base);
    case GitProvider::gitea:
        return gitea::userAddress(base);
    case GitProvider::githubEnterprise:
        return githubEnterprise::userAddress(base);
    }
    return {};
}

} // namespace

QCoro::Task<TokenValidation> validateToken(GitProvider provider, QString baseURL, QString token,
                                           std::shared_ptr<HttpTransport> transport,
                                           std::shared_ptr<Clock> clock) {
    const std::optional<QString> identityRoot = identityBase(provider, baseURL);
    if (!identityRoot && provider == GitProvider::githubEnterprise)
        co_return refusedWith(kEnterpriseAddressExpected);
    if (!identityRoot || identityRoot->isEmpty())
        co_return refused();
    const QString base = *identityRoot;
    const QString address = identityAddress(provider, base);
    if (!isAcceptedAddress(address))
        co_return refused();
    const QByteArray authorization = authorizationValue(provider, token);

    std::optional<HttpResult> identity;
    std::optional<QString> failure;
    try {
        auto sending = send(validationRequest(address, authorization), transport, clock);
        HttpResult result = co_await std::move(sending);
        identity = std::move(result);
    } catch (const std::exception &error) {
        failure = errorDescription(error);
    }
    if (failure)
        co_return validationFailed(*failure);

    const HttpResponse &response = identity->response;
    if (!response.isHttp)
        co_return refused(
            QCoreApplication::translate("TokenValidation", "Invalid server response"));
    if (const auto rateLimit = rateLimitDescription(response))
        co_return validationFailed(*rateLimit);
    if (response.statusCode == 401)
        co_return refused(QCoreApplication::translate(
            "TokenValidation", "Invalid token. Please check your access token."));
    if (response.statusCode != 200)
        //: %1 is the HTTP status code, such as 500
        co_return refused(QCoreApplication::translate("TokenValidation", "Server error (HTTP %1)")
                              .arg(response.statusCode));
    // The viewer query answers for any token, so a server that names the scopes is believed.
    if (provider == GitProvider::githubEnterprise && namesScopesWithoutRepo(response))
        co_return refusedWith(kRepoScopeMissing);

    auto probing = validatePermissions(provider, base, authorization, identity->body,
                                       std::move(transport), std::move(clock));
    TokenValidation verdict = co_await std::move(probing);
    co_return verdict;
}

QCoro::Task<TokenValidation> validatePermissions(GitProvider provider, QString base,
                                                 QByteArray authorization, QByteArray identityBody,
                                                 std::shared_ptr<HttpTransport> transport,
                                                 std::shared_ptr<Clock> clock) {
    std::optional<HttpRequest> request = probeRequest(provider, base, authorization, identityBody);
    if (!request)
        co_return refused();

    std::optional<HttpResult> probe;
    std::optional<QString> failure;
    try {
        auto sending = send(std::move(*request), std::move(transport), std::move(clock));
        HttpResult result = co_await std::move(sending);
        probe = std::move(result);
    } catch (const std::exception &error) {
        failure = errorDescription(error);
    }
    if (failure)
        co_return permissionValidationFailed(*failure);
    co_return judgeProbe(provider, probe->response);
}

} // namespace quorril
