#include "models/JsonInteger.h"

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

} // namespace quorril
