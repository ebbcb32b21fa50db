#pragma once

#include "services/RateBudget.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

namespace quorril {

using RateBudgets = QMap<QUuid, RateBudget>;

/// The request budgets last announced to each account, in a small JSON file, so that a command
/// run beside the application can show them.
class RateBudgetStore {
public:
    explicit RateBudgetStore(QString filePath);

    /// $XDG_STATE_HOME/quorril/rate-limits.json; ~/.local/state when the variable is unset or
    /// not an absolute path.
    static QString standardFilePath();

    /// The stored budgets; a missing or unreadable file reads empty.
    RateBudgets load() const;
    /// Replaces the file atomically with the stored budgets updated by `budgets`, keeping only
    /// the accounts of `accountIds`. Writes nothing when that changes nothing; false, with an
    /// error logged, when the file cannot be written.
    bool update(const RateBudgets &budgets, const QSet<QUuid> &accountIds) const;

private:
    QString m_filePath;
};

class AppState;

/// Stores the state's budgets for its account list.
bool storeRateBudgets(const RateBudgetStore &store, const AppState &state);

} // namespace quorril
