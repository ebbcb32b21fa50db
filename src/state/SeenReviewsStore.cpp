/*
 * Persists the per-account SeenResults as a JSON state document under "accounts". Each entry holds
 * the draft filter, the excluded labels, the seen ids, an optional truncated flag and an optional
 * read time. Unlike the rate-budget file, one malformed entry rejects the whole file, so load()
 * yields none and logs an error. encode sorts the ids so that an unchanged set writes the same
 * bytes.
 */
#include "state/SeenReviewsStore.h"

#include "models/IsoTimestamp.h"
#include "platform/Log.h"
#include "platform/StateFiles.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace quorril {

namespace {

const Logger &errorLog() {
    return Log::category(u"error");
}

QJsonArray textArray(QStringList texts) {
    // Sorted so an unchanged set writes the same bytes.
    std::sort(texts.begin(), texts.end());
    return QJsonArray::fromStringList(texts);
}

// All-or-nothing: a non-array value, or any element that is not a string, rejects the whole list.
std::optional<QStringList> texts(const QJsonValue &value) {
    if (!value.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isString())
            return std::nullopt;
        out << v.toString();
    }
    return out;
}

QByteArray encode(const SeenResults &results) {
    QJsonObject accounts;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        QJsonObject entry;
        entry[QStringLiteral("filterDrafts")] = it->filters.filterDrafts;
        // Label order matters to nobody but must survive as given: not sorted.
        entry[QStringLiteral("excludedLabels")] =
            QJsonArray::fromStringList(it->filters.excludedLabels);
        // The set's iteration order is not stable, so the ids go through textArray to be sorted.
        entry[QStringLiteral("ids")] = textArray(QStringList(it->ids.cbegin(), it->ids.cend()));
        // Written only when true; decode reads a missing key as false, so both forms load the
        // same.
        if (it->truncated)
            entry[QStringLiteral("truncated")] = true;
        // Likewise omitted when invalid, and read back as an invalid QDateTime.
        if (it->readAt.isValid())
            entry[QStringLiteral("readAt")] = isoTimestampParser().string(it->readAt);
        accounts[it.key().toString(QUuid::WithoutBraces)] = entry;
    }
    return stateDocument(QStringLiteral("accounts"), accounts);
}

std::optional<SeenResults> decode(const QByteArray &bytes) {
    const std::optional<QJsonObject> body = stateDocumentBody(bytes, QStringLiteral("accounts"));
    if (!body)
        return std::nullopt;
    const QJsonObject &accounts = *body;
    SeenResults results;
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        const QUuid id(it.key());
        const QJsonObject entry = it.value().toObject();
        const QJsonValue drafts = entry.value(QStringLiteral("filterDrafts"));
        const auto labels = texts(entry.value(QStringLiteral("excludedLabels")));
        const auto ids = texts(entry.value(QStringLiteral("ids")));
        // Any bad id or field returns nullopt for the whole document, not just for this account.
        if (id.isNull() || !it.value().isObject() || !drafts.isBool() || !labels || !ids)
            return std::nullopt;
        // Files of earlier versions have neither: their results read as whole queues.
        const bool truncated = entry.value(QStringLiteral("truncated")).toBool(false);
        // An absent readAt gives an empty string here, and value_or then keeps the time invalid.
        const auto readAt =
            isoTimestampParser().date(entry.value(QStringLiteral("readAt")).toString());
        results.insert(id, SeenResult{{drafts.toBool(), *labels},
                                      {ids->cbegin(), ids->cend()},
                                      truncated,
                                      readAt.value_or(QDateTime())});
    }
    return results;
}

} // namespace

SeenReviewsStore::SeenReviewsStore(QString filePath)
    : m_filePath(std::move(filePath)) {}

QString SeenReviewsStore::standardFilePath() {
    return stateFilePath(QStringLiteral("seen-review-requests.json"));
}

// A nullopt from readStateFile is logged here; the caller still receives it, to treat the next
// refresh as a baseline.
std::optional<SeenResults> SeenReviewsStore::load() const {
    const std::optional<SeenResults> results = readStateFile<SeenResults>(m_filePath, decode);
    if (!results)
        errorLog().error("Remembered review requests unreadable, next refresh notifies nothing: %s",
                         m_filePath);
    return results;
}

// The results are encoded in full and the whole file is replaced.
bool SeenReviewsStore::save(const SeenResults &results) const {
    if (const auto failure = replaceFile(m_filePath, encode(results))) {
        errorLog().error("Could not save remembered review requests to %s: %s", m_filePath,
                         *failure);
        return false;
    }
    return true;
}

} // namespace quorril
