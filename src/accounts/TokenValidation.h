#pragma once

#include "models/GitProvider.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace quorril {

/// The answer of a token validation: whether the token may be stored, and the message to show
/// when one applies (none means the caller's own fallback).
struct TokenValidation {
    bool isValid = false;
    std::optional<QString> message;

    bool operator==(const TokenValidation &) const = default;
};

/// Proves a token against its server: an identity request that must succeed, then a probe
/// that must show the scope the application needs. Sends at most two requests, one after the
/// other, each through the retrying executor; stores nothing. The base URL and the token are
/// used exactly as given.
QCoro::Task<TokenValidation> validateToken(GitProvider provider, QString baseURL, QString token,
                                           std::shared_ptr<HttpTransport> transport,
                                           std::shared_ptr<Clock> clock);

/// The probe step after an identity answer of 200; `identityBody` is that answer's body.
QCoro::Task<TokenValidation> validatePermissions(GitProvider provider, QString base,
                                                 QByteArray authorization, QByteArray identityBody,
                                                 std::shared_ptr<HttpTransport> transport,
                                                 std::shared_ptr<Clock> clock);

} // namespace quorril
