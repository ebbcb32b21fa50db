#pragma once

#include "models/GitProvider.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QUuid>

#include <optional>

namespace quorril {

/// One configured account; a changed account is a new record with the same id.
struct ProviderAccount {
    QUuid id;
    GitProvider provider = GitProvider::github;
    QString name;
    QString baseURL;
    bool isEnabled = true;

    bool operator==(const ProviderAccount &) const = default;

    QJsonObject toJson() const;
    /// Fails as a whole on a missing key, a wrong type or an unknown provider.
    static std::optional<ProviderAccount> fromJson(const QJsonValue &value);
};

/// The canonical 36-character upper-case form of an account id.
QString canonicalIdText(const QUuid &id);

/// The keyring key of an account's token: "token-" + canonical id.
QString tokenKey(const QUuid &id);

/// "Work (GitHub)": how log lines name an account.
QString accountLabel(const ProviderAccount &account);

/// The stored form of an account list: a compact JSON array.
QByteArray encodeAccountList(const QList<ProviderAccount> &accounts);
/// Fails as a whole when the data is not an array of valid accounts.
std::optional<QList<ProviderAccount>> decodeAccountList(const QByteArray &data);

} // namespace quorril
