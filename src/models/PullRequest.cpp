#include "models/PullRequest.h"

#include "models/JsonInteger.h"

#include <QJsonArray>
#include <QUrl>

namespace quorril {

QJsonObject User::toJson() const {
    QJsonObject object{{QStringLiteral("login"), login}};
    if (!avatarURL.isEmpty())
        object.insert(QStringLiteral("avatarURL"), avatarURL);
    return object;
}

std::optional<User> User::fromJson(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue login = value.toObject().value(QStringLiteral("login"));
    if (!login.isString())
        return std::nullopt;
    // Files stored before pictures were kept have no address: they still load.
    return User{login.toString(), value.toObject().value(QStringLiteral("avatarURL")).toString()};
}

PullRequest::PullRequest(Fields fields)
    : m_fields(std::move(fields))
    , m_repositoryName(deriveRepositoryName(m_fields.htmlURL)) {}

bool PullRequest::operator==(const PullRequest &o) const {
    const Fields &a = m_fields;
    const Fields &b = o.m_fields;
    return a.id == b.id && a.number == b.number && a.title == b.title && a.htmlURL == b.htmlURL &&
           a.state == b.state && a.isDraft == b.isDraft && a.user == b.user &&
           a.createdAt == b.createdAt && a.updatedAt == b.updatedAt && a.labels == b.labels &&
           m_repositoryName == o.m_repositoryName;
}

QJsonObject PullRequest::toJson() const {
    return QJsonObject{{QStringLiteral("id"), m_fields.id},
                       {QStringLiteral("number"), m_fields.number},
                       {QStringLiteral("title"), m_fields.title},
                       {QStringLiteral("state"), m_fields.state},
                       {QStringLiteral("isDraft"), m_fields.isDraft},
                       {QStringLiteral("user"), m_fields.user.toJson()},
                       {QStringLiteral("labels"), QJsonArray::fromStringList(m_fields.labels)},
                       {QStringLiteral("html_url"), m_fields.htmlURL},
                       {QStringLiteral("created_at"), m_fields.createdAt},
                       {QStringLiteral("updated_at"), m_fields.updatedAt}};
}

std::optional<PullRequest> PullRequest::fromJson(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    auto text = [&](const char *key) -> std::optional<QString> {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    };
    const auto id = text("id");
    const auto number = jsonInteger(o.value(QStringLiteral("number")));
    const auto title = text("title");
    const auto state = text("state");
    const QJsonValue isDraft = o.value(QStringLiteral("isDraft"));
    const auto user = User::fromJson(o.value(QStringLiteral("user")));
    const QJsonValue labels = o.value(QStringLiteral("labels"));
    const auto htmlURL = text("html_url");
    const auto createdAt = text("created_at");
    const auto updatedAt = text("updated_at");
    if (!id || !number || !title || !state || !isDraft.isBool() || !user || !labels.isArray() ||
        !htmlURL || !createdAt || !updatedAt)
        return std::nullopt;
    QStringList labelNames;
    for (const QJsonValue &label : labels.toArray()) {
        if (!label.isString())
            return std::nullopt;
        labelNames.append(label.toString());
    }
    return PullRequest(Fields{*id, *number, *title, *htmlURL, *state, isDraft.toBool(), *user,
                              *createdAt, *updatedAt, labelNames});
}

QString deriveRepositoryName(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // Split the encoded path so that an encoded slash stays inside its segment.
    const QStringList raw = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    if (raw.size() < 2)
        return {};
    return QUrl::fromPercentEncoding(raw[0].toUtf8()) + u'/' +
           QUrl::fromPercentEncoding(raw[1].toUtf8());
}

} // namespace quorril
