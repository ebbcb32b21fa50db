#include "services/JsonFields.h"

#include <QUrl>
#include <QVariant>

namespace quorril {

std::optional<qint64> jsonInteger(const QJsonValue &value) {
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps whole numbers that fit in 64 bits as integers and everything else as double.
    const QVariant v = value.toVariant();
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    return std::nullopt;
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

bool parsesAsUrl(const QString &address) {
    return !address.isEmpty() && QUrl(address, QUrl::StrictMode).isValid();
}

} // namespace quorril
