/*
 * Saves and loads per-account rate budgets as a JSON state document whose "accounts" object is
 * keyed by the account UUID written without braces. Each entry holds remaining, limit and resetAt,
 * the last as ISO text or null. decode skips malformed entries rather than rejecting the file.
 * update lays new budgets over the stored ones, limited to the given accounts, and skips the write
 * when nothing would change.
 */
#include "state/RateBudgetStore.h"

#include "models/IsoTimestamp.h"
#include "platform/Log.h"
#include "platform/StateFiles.h"
#include "state/AppState.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace quorril {

namespace {

QByteArray encode(const RateBudgets &budgets) {
    QJsonObject accounts;
    for (auto it = budgets.cbegin(); it != budgets.cend(); ++it) {
        // An invalid resetAt is written as JSON null.
        accounts[it.key().toString(QUuid::WithoutBraces)] = QJsonObject{
            {QStringLiteral("remaining"), it->remaining},
            {QStringLiteral("limit"), it->limit},
            {QStringLiteral("resetAt"), it->resetAt.isValid()
                                            ? QJsonValue(isoTimestampParser().string(it->resetAt))
                                            : QJsonValue(QJsonValue::Null)},
        };
    }
    return stateDocument(QStringLiteral("accounts"), accounts);
}

RateBudgets decode(const QByteArray &bytes) {
    // A file of another shape reads as no budgets.
    const QJsonObject accounts =
        stateDocumentBody(bytes, QStringLiteral("accounts")).value_or(QJsonObject());
    RateBudgets budgets;
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        const QUuid id(it.key());
        const QJsonObject entry = it.value().toObject();
        const QJsonValue remaining = entry.value(QStringLiteral("remaining"));
        const QJsonValue limit = entry.value(QStringLiteral("limit"));
        // A bad entry is skipped on its own; the other accounts still load.
        if (id.isNull() || !remaining.isDouble() || !limit.isDouble())
            continue;
        // A null or unparsable resetAt gives an empty or unreadable string; value_or then keeps an
        // invalid QDateTime.
        const auto reset =
            isoTimestampParser().date(entry.value(QStringLiteral("resetAt")).toString());
        budgets.insert(
            id, RateBudget{remaining.toInteger(), limit.toInteger(), reset.value_or(QDateTime())});
    }
    return budgets;
}

} // namespace

RateBudgetStore::RateBudgetStore(QString filePath)
    : m_filePath(std::move(filePath)) {}

QString RateBudgetStore::standardFilePath() {
    return stateFilePath(QStringLiteral("rate-limits.json"));
}

RateBudgets RateBudgetStore::load() const {
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll());
}

// Fresh budgets win over stored ones, and accounts outside accountIds are dropped. Example: stored
// {A, B}, budgets {A'}, ids {A, C} gives {A'}. B is dropped, and C is left out because it has no
// budget anywhere.
bool RateBudgetStore::update(const RateBudgets &budgets, const QSet<QUuid> &accountIds) const {
    const RateBudgets stored = load();
    RateBudgets next;
    for (const QUuid &id : accountIds) {
        if (budgets.contains(id))
            next.insert(id, budgets.value(id));
        else if (stored.contains(id))
            next.insert(id, stored.value(id));
    }
    // The existence check matters because a missing file loads as empty: an empty result would
    // otherwise equal it, and no file would ever be created.
    if (next == stored && QFileInfo::exists(m_filePath))
        return true;
    if (const auto failure = replaceFile(m_filePath, encode(next))) {
        Log::category(u"error").error("Could not save rate limits to %s: %s", m_filePath, *failure);
        return false;
    }
    return true;
}

// The ids of the state's current accounts decide which stored budgets survive.
bool storeRateBudgets(const RateBudgetStore &store, const AppState &state) {
    QSet<QUuid> ids;
    for (const ProviderAccount &account : state.accounts())
        ids.insert(account.id);
    return store.update(state.rateBudgets(), ids);
}

} // namespace quorril
