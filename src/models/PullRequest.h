#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quorril {

/// The author of a pull request.
struct User {
    QString login;
    /// Where the provider serves the author's picture; empty when it gave none.
    QString avatarURL{};
    /// The server says the account is an app or bot (GitHub's `Bot` type).
    bool isBot = false;

    bool operator==(const User &) const = default;

    QJsonObject toJson() const;
    static std::optional<User> fromJson(const QJsonValue &value);
};

/// What my latest review on a pull request said.
enum class ReviewState { changesRequested, approved, commented, dismissed };

/// The combined state of the checks on a pull request's head commit.
enum class ChecksState { success, failure, pending };

/// My latest review: its state and when it was submitted (ISO 8601 as the server wrote it).
struct LastReview {
    ReviewState state = ReviewState::commented;
    QString at;

    bool operator==(const LastReview &) const = default;
};

/// "CHANGES_REQUESTED", "APPROVED", "COMMENTED", "DISMISSED".
QString reviewStateText(ReviewState state);
std::optional<ReviewState> parseReviewState(QStringView text);
/// "success", "failure", "pending".
QString checksStateText(ChecksState state);
std::optional<ChecksState> parseChecksState(QStringView text);

/// One open pull request (GitLab: merge request) awaiting the user's review. The repository name
/// is always derived from the web address when the record is built.
class PullRequest {
public:
    struct Fields {
        QString id;
        qint64 number = 0;
        QString title;
        QString htmlURL;
        QString state;
        bool isDraft = false;
        User user;
        QString createdAt;
        QString updatedAt;
        QStringList labels;
        // What a reviewer asks first; each piece is unknown where the server did not say.
        std::optional<bool> requestedDirectly = std::nullopt;
        /// The teams of mine asked for review, by name.
        QStringList requestedTeams = {};
        /// My latest review while I am asked again.
        std::optional<LastReview> yourLastReview = std::nullopt;
        std::optional<ChecksState> checks = std::nullopt;
        /// When review was last requested (ISO 8601); empty where unknown.
        QString waitingSince = {};
    };

    PullRequest() = default;
    explicit PullRequest(Fields fields);

    const QString &id() const { return m_fields.id; }
    qint64 number() const { return m_fields.number; }
    const QString &title() const { return m_fields.title; }
    const QString &htmlURL() const { return m_fields.htmlURL; }
    const QString &state() const { return m_fields.state; }
    bool isDraft() const { return m_fields.isDraft; }
    const User &user() const { return m_fields.user; }
    const QString &createdAt() const { return m_fields.createdAt; }
    const QString &updatedAt() const { return m_fields.updatedAt; }
    const QStringList &labels() const { return m_fields.labels; }
    std::optional<bool> requestedDirectly() const { return m_fields.requestedDirectly; }
    const QStringList &requestedTeams() const { return m_fields.requestedTeams; }
    const std::optional<LastReview> &yourLastReview() const { return m_fields.yourLastReview; }
    std::optional<ChecksState> checks() const { return m_fields.checks; }
    /// The last review request's time, else the creation time.
    const QString &waitingSince() const;
    const QString &repositoryName() const { return m_repositoryName; }

    bool operator==(const PullRequest &other) const;

    QJsonObject toJson() const;
    /// Needs the ten keys of the first versions with the right types and fails as a whole
    /// otherwise; the detail keys are optional, and one that does not read stays unknown.
    static std::optional<PullRequest> fromJson(const QJsonValue &value);

private:
    Fields m_fields;
    QString m_repositoryName;
};

/// "owner/repository" from the first two path segments of a web address with a host; empty
/// when the address does not parse, has no host or fewer than two segments.
QString deriveRepositoryName(const QString &address);

} // namespace quorril
