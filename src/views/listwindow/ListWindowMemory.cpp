/*
 * Keeps the list window's size, divider share and selected address as a small JSON object. toJson
 * leaves out parts that are unset. fromJson checks each field on its own, so one bad value does
 * not lose the others.
 */
#include "views/listwindow/ListWindowMemory.h"

#include "platform/Log.h"
#include "platform/StateFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {

/// A size no screen needs; anything beyond is a damaged file.
constexpr int kMaxSide = 32768;
/// A web address is no longer than a browser takes.
constexpr qsizetype kMaxAddressLength = 8192;

// The stored keys; renaming one loses what older files hold.
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kListShare = QStringLiteral("listShare");
const QString kSelected = QStringLiteral("selected");

} // namespace

QByteArray ListWindowMemory::toJson() const {
    QJsonObject object;
    if (size.isValid()) {
        object.insert(kWidth, size.width());
        object.insert(kHeight, size.height());
    }
    if (listShare)
        object.insert(kListShare, *listShare);
    if (!selectedAddress.isEmpty())
        object.insert(kSelected, selectedAddress);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

ListWindowMemory ListWindowMemory::fromJson(const QByteArray &bytes) {
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    ListWindowMemory memory;
    // A missing or non-number value gives -1, which the check rejects; each side must be 1–32768.
    const int width = object.value(kWidth).toInt(-1);
    const int height = object.value(kHeight).toInt(-1);
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide)
        memory.size = QSize(width, height);
    const double share = object.value(kListShare).toDouble(-1);
    // Bounds are exclusive, so a missing key (-1) or a stored 0 or 1 is not restored.
    if (share > 0 && share < 1)
        memory.listShare = share;
    const QString selected = object.value(kSelected).toString();
    // A non-string or missing value gives an empty address, meaning nothing selected.
    if (selected.size() <= kMaxAddressLength)
        memory.selectedAddress = selected;
    return memory;
}

QString ListWindowMemory::standardFilePath() {
    return stateFilePath(QStringLiteral("list-window.json"));
}

ListWindowMemory ListWindowMemory::load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 64 KiB; a longer file is cut, fails to parse and yields defaults.
    return fromJson(file.read(64 * 1024));
}

void ListWindowMemory::save(const QString &path) const {
    // replaceFile gives a failure text, or nothing on success.
    if (const auto failure = replaceFile(path, toJson()))
        Log::category(u"app").error("List window state not saved: %s", *failure);
}

} // namespace quorril
