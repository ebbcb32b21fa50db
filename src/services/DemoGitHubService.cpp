/*
 * Serves a fixed set of five open pull requests without making any request. samples zips a table
 * of titles, addresses, authors and labels with a parallel table of review details. It turns
 * offsets in seconds into ISO timestamps before a given moment. fetchPullRequests waits half a
 * second on the injected clock and builds the samples against the moment taken at construction. It
 * then passes them through the same review filters used for real lists, so draft filtering and
 * excluded labels still apply.
 */
#include "services/DemoGitHubService.h"

#include "models/IsoTimestamp.h"
#include "services/ReviewFilter.h"

#include <iterator>

namespace quorril {

namespace {
struct Sample {
    qint64 number;
    const char *title;
    const char *path;
    bool isDraft;
    const char *author;
    QStringList labels;
    // Seconds before `now`, e.g. 172800 for two days.
    qint64 createdAgo;
    qint64 updatedAgo;
};

/// What the samples show of who was asked, earlier reviews, checks and waiting.
struct SampleDetails {
    std::optional<bool> direct;
    QStringList teams;
    std::optional<ReviewState> review;
    qint64 reviewedAgo;
    std::optional<ChecksState> checks;
    qint64 requestedAgo; ///< 0: as long as the pull request is open
};
} // namespace

DemoGitHubService::DemoGitHubService(std::shared_ptr<Clock> clock)
    : m_clock(std::move(clock))
    , m_samplesTime(m_clock->now()) {}

QList<PullRequest> DemoGitHubService::samples(const QDateTime &now) {
    // Sample 2 deliberately shares sample 1's address.
    const Sample table[] = {
        {123,
         "Add new authentication flow with OAuth2 support",
         "/example/awesome-app/pull/123",
         false,
         "developer1",
         {QStringLiteral("enhancement"), QStringLiteral("security")},
         172800,
         3600},
        {456,
         "Fix memory leak in background refresh task",
         "/example/awesome-app/pull/123",
         false,
         "contributor2",
         {QStringLiteral("bug"), QStringLiteral("high-priority")},
         432000,
         7200},
        {789,
         "Update dependencies to latest versions",
         "/example/backend-api/pull/789",
         true,
         "maintainer3",
         {QStringLiteral("dependencies"), QStringLiteral("maintenance")},
         86400,
         1800},
        {321,
         "Implement dark mode support for settings panel",
         "/example/ui-components/pull/321",
         false,
         "designer4",
         {QStringLiteral("ui"), QStringLiteral("enhancement")},
         259200,
         5400},
        {654,
         "Add comprehensive test coverage for API endpoints",
         "/example/testing-suite/pull/654",
         false,
         "qa-engineer5",
         {QStringLiteral("testing"), QStringLiteral("quality")},
         345600,
         10800},
    };
    const SampleDetails details[] = {
        {true, {}, std::nullopt, 0, ChecksState::success, 0},
        {true, {}, ReviewState::changesRequested, 259200, ChecksState::failure, 7200},
        {false, {QStringLiteral("Platform")}, std::nullopt, 0, ChecksState::pending, 0},
        {true,
         {QStringLiteral("Design")},
         ReviewState::approved,
         172800,
         ChecksState::success,
         86400},
        {false, {QStringLiteral("QA"), QStringLiteral("Core")}, std::nullopt, 0, std::nullopt, 0},
    };
    // Rows are paired by position; the assertion keeps the two tables the same length.
    static_assert(std::size(table) == std::size(details));
    const IsoTimestampParser &iso = isoTimestampParser();
    QList<PullRequest> result;
    int index = 0;
    for (const Sample &s : table) {
        const SampleDetails &d = details[index];
        // Incremented before use, so ids run demo-pr-1 to demo-pr-5.
        ++index;
        PullRequest::Fields fields{
            QStringLiteral("demo-pr-%1").arg(index),
            s.number,
            QString::fromUtf8(s.title),
            QStringLiteral("https://github.com") + QString::fromUtf8(s.path),
            QStringLiteral("open"),
            s.isDraft,
            User{QString::fromUtf8(s.author)},
            iso.string(now.addSecs(-s.createdAgo)),
            iso.string(now.addSecs(-s.updatedAgo)),
            s.labels,
        };
        // An empty optional, as in sample 5's direct false case being set, differs from nullopt:
        // all five rows here give a definite value.
        fields.requestedDirectly = d.direct;
        fields.requestedTeams = d.teams;
        // Without an earlier review the field stays as Fields left it.
        if (d.review)
            fields.yourLastReview = LastReview{*d.review, iso.string(now.addSecs(-d.reviewedAgo))};
        fields.checks = d.checks;
        // A requestedAgo of 0 leaves waitingSince unset; sample 2's 7200 sets it two hours before
        // `now`.
        if (d.requestedAgo > 0)
            fields.waitingSince = iso.string(now.addSecs(-d.requestedAgo));
        result.append(PullRequest(std::move(fields)));
    }
    return result;
}

QCoro::Task<QList<PullRequest>> DemoGitHubService::fetchPullRequests(bool filterDrafts,
                                                                     QStringList excludedLabels,
                                                                     CancellationPtr cancellation) {
    // The half-second wait runs on the injected clock and gets the caller's cancellation.
    co_await m_clock->sleep(0.5, cancellation);
    // Built against the construction moment, not the clock's current time, so repeated fetches
    // match.
    QList<PullRequest> all = samples(m_samplesTime);
    co_return applyReviewFilters(std::move(all), filterDrafts, excludedLabels);
}

} // namespace quorril
