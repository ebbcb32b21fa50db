/*
 * Decides whether a GraphQL search answer's errors only hide parts of it. Each error's path must
 * point at a returned node, and its type and path sort it into a hidden part. A single error that
 * fits no rule makes the whole answer a failure.
 */
#include "services/PartialAnswer.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace quorril {

namespace {

/// The organisation a "required; url=https://HOST/orgs/NAME/sso?…" header names.
QString organisationOf(const QString &ssoHeader) {
    // Compiled once; the captured name is empty when the header names no organisation.
    static const QRegularExpression pattern(QStringLiteral("/orgs/([A-Za-z0-9_.-]+)/sso"));
    return pattern.match(ssoHeader).captured(1);
}

/// The search node an error's path starts at: ["search", "nodes", i, …].
std::optional<qsizetype> nodeIndex(const QJsonArray &path, const QJsonArray &nodes) {
    if (path.size() < 3 || path.at(0).toString() != QLatin1String("search") ||
        path.at(1).toString() != QLatin1String("nodes") || !path.at(2).isDouble())
        return std::nullopt;
    const double index = path.at(2).toDouble();
    // JSON numbers arrive as doubles, so negative, fractional and out-of-range indices are
    // refused; with five nodes, 2.0 gives 2 and 5.0 gives none.
    if (index < 0 || index >= double(nodes.size()) || index != double(qsizetype(index)))
        return std::nullopt;
    return qsizetype(index);
}

bool runsThroughReviewRequests(const QJsonArray &path) {
    // Steps from the fourth on are searched; a numeric step reads as an empty string and never
    // matches.
    for (qsizetype i = 3; i < path.size(); ++i) {
        const QString step = path.at(i).toString();
        if (step == QLatin1String("reviewRequests") || step == QLatin1String("requestedReviewer"))
            return true;
    }
    return false;
}

} // namespace

std::optional<QList<HiddenPart>>
partialAnswerParts(const QJsonArray &errors, const QJsonArray &nodes, const QString &ssoHeader) {
    QList<HiddenPart> parts;
    // Duplicates are dropped, so FORBIDDEN on several null nodes yields one singleSignOn part;
    // parts keep the order they first appear in, and no errors give an empty list.
    const auto add = [&parts](HiddenPart part) {
        if (!parts.contains(part))
            parts.append(std::move(part));
    };
    const HiddenPart singleSignOn{HiddenPart::Kind::singleSignOn, organisationOf(ssoHeader)};
    for (const QJsonValue &value : errors) {
        const QJsonObject error = value.toObject();
        const QString type = error.value(QStringLiteral("type")).toString();
        const QJsonArray path = error.value(QStringLiteral("path")).toArray();
        const auto index = nodeIndex(path, nodes);
        if (!index)
            return std::nullopt;
        if (path.size() == 3) {
            // A whole entry withheld: only as a null node, never one that came back.
            if (type != QLatin1String("FORBIDDEN") || !nodes.at(*index).isNull())
                return std::nullopt;
            add(singleSignOn);
        } else if (runsThroughReviewRequests(path) &&
                   type == QLatin1String("INSUFFICIENT_SCOPES")) {
            add({HiddenPart::Kind::teamNames});
        } else if (runsThroughReviewRequests(path) && type == QLatin1String("FORBIDDEN")) {
            add(singleSignOn);
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

} // namespace quorril
