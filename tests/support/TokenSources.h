#pragma once

#include "accounts/TokenVault.h"
#include "platform/Cancellation.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace quorril::test {

/// The answer for one key; a null token means none is stored.
using TokenAnswer = std::function<TokenLookup(const QString &key)>;

inline QCoro::Task<TokenLookups> answerEach(TokenAnswer answer, QStringList keys) {
    TokenLookups lookups;
    for (const QString &key : std::as_const(keys))
        lookups.insert(key, answer(key));
    co_return lookups;
}

/// A token source that answers at once, key by key.
inline std::function<QCoro::Task<TokenLookups>(QStringList, CancellationPtr)>
tokensFrom(TokenAnswer answer) {
    return
        [answer](QStringList keys, CancellationPtr) { return answerEach(answer, std::move(keys)); };
}

/// A token source that has the same token for every key.
inline std::function<QCoro::Task<TokenLookups>(QStringList, CancellationPtr)>
sameTokenForEveryKey(QString token) {
    return tokensFrom([token](const QString &) {
        return TokenLookup{TokenLookup::Outcome::found, token, {}};
    });
}

/// A token source that has no token at all.
inline std::function<QCoro::Task<TokenLookups>(QStringList, CancellationPtr)> noTokens() {
    return tokensFrom([](const QString &) { return TokenLookup{}; });
}

/// Reads through the real vault.
inline std::function<QCoro::Task<TokenLookups>(QStringList, CancellationPtr)>
tokensOf(std::shared_ptr<TokenVault> vault) {
    return [vault](QStringList keys, CancellationPtr cancellation) {
        return vault->getTokens(std::move(keys), std::move(cancellation));
    };
}

} // namespace quorril::test
