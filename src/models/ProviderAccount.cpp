/*
 * Converts provider accounts to and from their stored JSON form, and derives an account's id text,
 * keyring key and log label. encodeAccountList writes each account through toJson into one compact
 * array. decodeAccountList parses that array and hands each element to fromJson, failing as a
 * whole on the first bad element. Ids are always written through canonicalIdText, so what toJson
 * writes passes fromJson's 36-character check.
 */
#include "models/ProviderAccount.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorril {

QString canonicalIdText(const QUuid &id) {
    // WithoutBraces gives the bare hyphenated form, and upper-casing means one id always yields
    // the same text, so stored ids and keyring keys compare equal as plain strings.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString tokenKey(const QUuid &id) {
    return QStringLiteral("token-") + canonicalIdText(id);
}

QString accountLabel(const ProviderAccount &account) {
    return account.name + QStringLiteral(" (") + displayName(account.provider) + u')';
}

QJsonObject ProviderAccount::toJson() const {
    // The provider goes out as its display name and comes back through gitProviderFromRawValue, so
    // the two must agree on that text for a saved account to load again.
    return QJsonObject{{QStringLiteral("id"), canonicalIdText(id)},
                       {QStringLiteral("provider"), displayName(provider)},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("baseURL"), baseURL},
                       {QStringLiteral("isEnabled"), isEnabled}};
}

std::optional<ProviderAccount> ProviderAccount::fromJson(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QStringLiteral("id"));
    const QJsonValue provider = o.value(QStringLiteral("provider"));
    const QJsonValue name = o.value(QStringLiteral("name"));
    const QJsonValue baseURL = o.value(QStringLiteral("baseURL"));
    const QJsonValue isEnabled = o.value(QStringLiteral("isEnabled"));
    if (!id.isString() || !provider.isString() || !name.isString() || !baseURL.isString() ||
        !isEnabled.isBool())
        return std::nullopt;
    const QString idText = id.toString();
    // QUuid also accepts braces; the stored form is the bare 36-character text.
    const QUuid uuid = QUuid::fromString(idText);
    // QUuid::fromString gives the null id both for text it cannot read and for the all-zero text,
    // so that one text is matched literally to tell a real all-zero id from a failure.
    const bool isNilText = idText == QLatin1String("00000000-0000-0000-0000-000000000000");
    if (idText.size() != 36 || (uuid.isNull() && !isNilText))
        return std::nullopt;
    const auto parsedProvider = gitProviderFromRawValue(provider.toString());
    if (!parsedProvider)
        return std::nullopt;
    return ProviderAccount{uuid, *parsedProvider, name.toString(), baseURL.toString(),
                           isEnabled.toBool()};
}

QByteArray encodeAccountList(const QList<ProviderAccount> &accounts) {
    QJsonArray array;
    for (const auto &account : accounts)
        array.append(account.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<ProviderAccount>> decodeAccountList(const QByteArray &data) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    // A parse error, or a top-level object or scalar, gives none rather than an empty list, so
    // callers can tell broken data from having no accounts.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<ProviderAccount> accounts;
    for (const QJsonValue &element : doc.array()) {
        auto account = ProviderAccount::fromJson(element);
        // One invalid element discards the whole list; a partial list is never returned.
        if (!account)
            return std::nullopt;
        accounts.append(*account);
    }
    return accounts;
}

} // namespace quorril
