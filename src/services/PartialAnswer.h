#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

namespace quorril {

/// What a GraphQL answer left out while keeping the rest.
struct HiddenPart {
    enum class Kind {
        /// Team names: the token lacks the read:org scope.
        teamNames,
        /// Entries of an organisation that enforces single sign-on the token is not authorised
        /// for.
        singleSignOn,
    };
    Kind kind = Kind::teamNames;
    /// With singleSignOn: the organisation, where the server named it.
    QString organisation = {};

    bool operator==(const HiddenPart &) const = default;
};

/// Reads a search answer's `errors` against its `nodes`: what they hide when every error
/// concerns a review request's reviewer (missing scope, or single sign-on) or a single search
/// node that came back null as FORBIDDEN; none when any error is of another kind, which fails
/// the fetch. `ssoHeader` is the answer's X-GitHub-SSO header, which may name the
/// organisation.
std::optional<QList<HiddenPart>> partialAnswerParts(const QJsonArray &errors,
                                                    const QJsonArray &nodes,
                                                    const QString &ssoHeader = {});

} // namespace quorril
