/*
 * Small JSON and URL helpers shared by the provider clients: each reads one value or body and
 * answers none, or a fallback, instead of throwing, so callers decide what a bad element means.
 */
#include "services/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorril {

std::optional<QList<QJsonObject>> jsonObjectArray(const QByteArray &body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Invalid JSON gives a null document, which is not an array, so it too yields none; an empty
    // array yields an empty list.
    if (!document.isArray())
        return std::nullopt;
    // Iterating a const array: a mutable one would first copy itself away from the document.
    const QJsonArray array = document.array();
    QList<QJsonObject> objects;
    objects.reserve(array.size());
    for (const QJsonValue &value : array) {
        // One non-object element rejects the whole body rather than being skipped.
        if (!value.isObject())
            return std::nullopt;
        objects.append(value.toObject());
    }
    return objects;
}

std::optional<QString> jsonString(const QJsonValue &value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

qint64 skippedElementNumber(const QJsonObject &element, const QString &numberKey) {
    if (const auto number = jsonInteger(element.value(numberKey)))
        return *number;
    if (const auto id = jsonInteger(element.value(QStringLiteral("id"))))
        return *id;
    return -1;
}

std::optional<QUrl> strictUrl(const QString &address) {
    if (address.isEmpty())
        return std::nullopt;
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool parsesAsUrl(const QString &address) {
    return strictUrl(address).has_value();
}

QString authorLogin(const QJsonValue &author, const QString &key) {
    const auto login = jsonString(author.toObject().value(key));
    // A non-object author reads as an empty object, so it, a missing key and an empty login all
    // give the fallback.
    return login && !login->isEmpty() ? *login : QString::fromLatin1(kDeletedAuthorLogin);
}

} // namespace quorril
