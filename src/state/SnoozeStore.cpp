/*
 * Converts the snoozed-entry map to and from a JSON state document whose body lies under
 * "entries", with one object per web address, and reads and writes the file through the shared
 * state-file helpers. Decoding is all or nothing: a single malformed entry makes the whole file
 * unreadable, which load logs and reports as none. Saving goes through replaceFile, and any
 * failure text is logged and returned to the caller.
 */
#include "state/SnoozeStore.h"

#include "models/IsoTimestamp.h"
#include "platform/Log.h"
#include "platform/StateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace quorril {

namespace {

QByteArray encode(const SnoozedEntries &snoozed) {
    QJsonObject entries;
    for (const SnoozedEntry &entry : snoozed) {
        // The address is the object key; an untilChange snooze writes `until` as JSON null, a
        // timed one as an ISO timestamp string.
        entries[entry.url] = QJsonObject{
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("updatedAt"), entry.updatedAt},
            {QStringLiteral("until"), entry.untilChange()
                                          ? QJsonValue(QJsonValue::Null)
                                          : QJsonValue(isoTimestampParser().string(entry.until))},
            {QStringLiteral("isDraft"), entry.isDraft},
            {QStringLiteral("labels"), QJsonArray::fromStringList(entry.labels)},
        };
    }
    return stateDocument(QStringLiteral("entries"), entries);
}

std::optional<SnoozedEntries> decode(const QByteArray &bytes) {
    const std::optional<QJsonObject> body = stateDocumentBody(bytes, QStringLiteral("entries"));
    if (!body)
        return std::nullopt;
    const QJsonObject &entries = *body;
    SnoozedEntries snoozed;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QJsonValue title = entry.value(QStringLiteral("title"));
        const QJsonValue updatedAt = entry.value(QStringLiteral("updatedAt"));
        const QJsonValue until = entry.value(QStringLiteral("until"));
        const auto untilTime = isoTimestampParser().date(until.toString());
        // Each entry needs a non-empty key, an object value, a string title and updatedAt, and an
        // `until` that is null or parses as a timestamp; any miss fails the whole file.
        if (it.key().isEmpty() || !it.value().isObject() || !title.isString() ||
            !updatedAt.isString() || !(until.isNull() || untilTime))
            return std::nullopt;
        // Files written before drafts and labels were kept read as neither.
        QStringList labels;
        // Non-string labels are skipped rather than failing the file; a labels value that is
        // missing or not an array gives no labels, and a missing isDraft reads as false.
        for (const QJsonValue &label : entry.value(QStringLiteral("labels")).toArray()) {
            if (label.isString())
                labels.append(label.toString());
        }
        // The key, not a stored field, supplies the address, and a null `until` becomes an invalid
        // time, which marks an untilChange snooze.
        snoozed.insert(it.key(),
                       SnoozedEntry{it.key(), title.toString(), updatedAt.toString(),
                                    untilTime.value_or(QDateTime()),
                                    entry.value(QStringLiteral("isDraft")).toBool(), labels});
    }
    return snoozed;
}

} // namespace

SnoozeStore::SnoozeStore(QString filePath)
    : m_filePath(std::move(filePath)) {}

QString SnoozeStore::standardFilePath() {
    return stateFilePath(QStringLiteral("snoozed.json"));
}

QString SnoozeStore::demoFilePath(const QString &filePath) {
    const QFileInfo file(filePath);
    // completeBaseName keeps everything before the last dot: /s/snoozed.json becomes
    // /s/snoozed-demo.json, and a.b.json becomes a.b-demo.json.
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-demo.") + file.suffix());
}

std::optional<SnoozedEntries> SnoozeStore::load() const {
    const std::optional<SnoozedEntries> snoozed = readStateFile<SnoozedEntries>(m_filePath, decode);
    if (!snoozed)
        Log::category(u"error").error(
            "Snoozed entries unreadable, nothing is snoozed until the next change: %s", m_filePath);
    return snoozed;
}

std::optional<QString> SnoozeStore::save(const SnoozedEntries &snoozed) const {
    const std::optional<QString> failure = replaceFile(m_filePath, encode(snoozed));
    if (failure)
        Log::category(u"error").error("Could not save snoozed entries to %s: %s", m_filePath,
                                      *failure);
    return failure;
}

} // namespace quorril
