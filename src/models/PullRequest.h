#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorril {

/// The author of a pull request.
struct User {
    QString login;
    /// Where the provider serves the author's picture; empty when it gave none.
    QString avatarURL{};

    bool operator==(const User &) const = default;

    QJsonObject toJson() const;
    static std::optional<User> fromJson(const QJsonValue &value);
};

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
    const QString &repositoryName() const { return m_repositoryName; }

    bool operator==(const PullRequest &other) const;

    QJsonObject toJson() const;
    /// Needs all ten keys with the right types; fails as a whole otherwise.
    static std::optional<PullRequest> fromJson(const QJsonValue &value);

private:
    Fields m_fields;
    QString m_repositoryName;
};

/// "owner/repository" from the first two path segments of a web address with a host; empty
/// when the address does not parse, has no host or fewer than two segments.
QString deriveRepositoryName(const QString &address);

} // namespace quorril
