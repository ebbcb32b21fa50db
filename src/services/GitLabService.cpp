#include "services/GitLabService.h"

#include "platform/Log.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorril {

GitLabService::GitLabService(QString baseURL, QString token,
                             std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock)
    : m_baseURL(std::move(baseURL))
    , m_token(std::move(token))
    , m_transport(std::move(transport))
    , m_clock(std::move(clock)) {}

qint64 GitLabService::parseUserId(const QByteArray &body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const auto id = jsonInteger(document.object().value(QStringLiteral("id")));
    if (!document.isObject() || !id) {
        Log::category(u"error").error("GitLab: Invalid user response format");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    return *id;
}

std::optional<PullRequest> GitLabService::convertMergeRequest(const QJsonObject &element,
                                                              const QString &hostKey) {
    const auto iid = jsonInteger(element.value(QStringLiteral("iid")));
    const auto projectId = jsonInteger(element.value(QStringLiteral("project_id")));
    const auto title = jsonString(element.value(QStringLiteral("title")));
    const auto webURL = jsonString(element.value(QStringLiteral("web_url")));
    const auto state = jsonString(element.value(QStringLiteral("state")));
    const auto createdAt = jsonString(element.value(QStringLiteral("created_at")));
    const auto updatedAt = jsonString(element.value(QStringLiteral("updated_at")));
    const auto username = jsonString(
        element.value(QStringLiteral("author")).toObject().value(QStringLiteral("username")));
    if (!iid || !projectId || !title || !webURL || !state || !createdAt || !updatedAt || !username)
        return std::nullopt;

    const QJsonValue draft = element.value(QStringLiteral("draft"));
    const QJsonValue workInProgress = element.value(QStringLiteral("work_in_progress"));
    bool isDraft = false;
    if (draft.isBool())
        isDraft = draft.toBool();
    else if (workInProgress.isBool())
        isDraft = workInProgress.toBool();
    else
        isDraft = title->startsWith(u"Draft:");
    isDraft = isDraft || title->startsWith(u"WIP:");

    QStringList labels;
    const QJsonValue labelsValue = element.value(QStringLiteral("labels"));
    for (const QJsonValue &label : labelsValue.toArray()) {
        if (!label.isString()) {
            labels.clear();
            break;
        }
        labels.append(label.toString());
    }

    return PullRequest(PullRequest::Fields{
        QStringLiteral("gitlab-%1-%2-%3").arg(hostKey).arg(*projectId).arg(*iid),
        *iid,
        *title,
        *webURL,
        state->toLower(),
        isDraft,
        User{*username},
        *createdAt,
        *updatedAt,
        labels,
    });
}

QList<PullRequest> GitLabService::parseMergeRequests(const QByteArray &body,
                                                     const QString &hostKey) {
    const std::optional<QList<QJsonObject>> elements = jsonObjectArray(body);
    if (!elements) {
        Log::category(u"error").error("GitLab: Invalid response format");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    QList<PullRequest> pullRequests;
    for (const QJsonObject &element : *elements) {
        if (auto pullRequest = convertMergeRequest(element, hostKey)) {
            pullRequests.append(std::move(*pullRequest));
        } else {
            Log::category(u"network")
                .error("GitLab: Skipped MR due to missing fields (MR !%ld)",
                       skippedElementNumber(element, QStringLiteral("iid")));
        }
    }
    return pullRequests;
}

QCoro::Task<HttpResult> GitLabService::get(QString address, CancellationPtr cancellation) {
    if (!parsesAsUrl(address))
        throw GitServiceError(GitServiceError::Kind::invalidURL);
    HttpRequest request =
        dataRequest(GitProvider::gitlab, QUrl(address, QUrl::StrictMode), m_token);
    auto sending = performRequest(std::move(request), RetryPolicy::defaultPolicy(), m_transport,
                                  m_clock, cancellation);
    HttpResult result = co_await std::move(sending);
    validateResponse(result.response);
    co_return result;
}

QCoro::Task<qint64> GitLabService::currentUserId(CancellationPtr cancellation) {
    auto sending = get(gitlab::userAddress(m_baseURL), cancellation);
    const HttpResult result = co_await std::move(sending);
    co_return parseUserId(result.body);
}

QCoro::Task<QList<PullRequest>> GitLabService::fetchPullRequests(bool filterDrafts,
                                                                 QStringList excludedLabels,
                                                                 CancellationPtr cancellation) {
    Log::category(u"network")
        .info("GitLab: Starting MR fetch (filterDrafts: %{bool}d, excludedLabels: %ld)",
              filterDrafts, excludedLabels.size());
    auto askingUser = currentUserId(cancellation);
    const qint64 userId = co_await std::move(askingUser);
    Log::category(u"network").debug("GitLab: Current user ID: %ld", userId);

    auto sending =
        get(gitlab::mergeRequestsAddress(m_baseURL, userId, filterDrafts, excludedLabels),
            cancellation);
    const HttpResult result = co_await std::move(sending);
    checkRateLimit(result.response, QStringLiteral("GitLab"));

    QList<PullRequest> pullRequests = parseMergeRequests(result.body, shortHostKey(m_baseURL));
    Log::category(u"network").info("GitLab: Fetched %ld MRs", pullRequests.size());
    co_return pullRequests;
}

} // namespace quorril
