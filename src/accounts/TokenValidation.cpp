#include "accounts/TokenValidation.h"

#include "models/JsonInteger.h"
#include "platform/Errors.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {

const char *const kViewerQuery = "{\n  viewer {\n    login\n  }\n}";

TokenValidation refused(std::optional<QString> message = std::nullopt) {
    return {false, std::move(message)};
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
    case GitProvider::github: {
        HttpRequest request = validationRequest(github::graphQLEndpoint(base), authorization);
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
        return refused(QStringLiteral("Permission validation failed: ") + *rateLimit);
    switch (provider) {
    case GitProvider::github:
        return refused(QStringLiteral("Missing required 'repo' scope. Please create a Classic "
                                      "Personal Access Token with 'repo' scope."));
    case GitProvider::gitlab:
        if (response.isHttp && response.statusCode == 403)
            return refused(QStringLiteral("Missing required 'read_api' scope"));
        break;
    case GitProvider::gitea:
        if (response.isHttp && response.statusCode == 403)
            return refused(QStringLiteral("Missing required 'read:repository' scope"));
        break;
    }
    return refused();
}

} // namespace

QCoro::Task<TokenValidation> validateToken(GitProvider provider, QString baseURL, QString token,
                                           std::shared_ptr<HttpTransport> transport,
                                           std::shared_ptr<Clock> clock) {
    QString base = baseURL;
    if (provider == GitProvider::github) {
        base = defaultBaseURL(GitProvider::github);
    } else if (provider == GitProvider::gitlab && base.isEmpty()) {
        base = defaultBaseURL(GitProvider::gitlab);
    } else if (provider == GitProvider::gitea && base.isEmpty()) {
        co_return refused();
    }
    const QString address = provider == GitProvider::github   ? github::userAddress(base)
                            : provider == GitProvider::gitlab ? gitlab::userAddress(base)
                                                              : gitea::userAddress(base);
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
        failure = QStringLiteral("Validation failed: ") + errorDescription(error);
    }
    if (failure)
        co_return refused(failure);

    const HttpResponse &response = identity->response;
    if (!response.isHttp)
        co_return refused(QStringLiteral("Invalid server response"));
    if (const auto rateLimit = rateLimitDescription(response))
        co_return refused(QStringLiteral("Validation failed: ") + *rateLimit);
    if (response.statusCode == 401)
        co_return refused(QStringLiteral("Invalid token. Please check your access token."));
    if (response.statusCode != 200)
        co_return refused(QStringLiteral("Server error (HTTP %1)").arg(response.statusCode));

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
        failure = QStringLiteral("Permission validation failed: ") + errorDescription(error);
    }
    if (failure)
        co_return refused(failure);
    co_return judgeProbe(provider, probe->response);
}

} // namespace quorril
