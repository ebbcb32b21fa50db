#pragma once

#include <QString>

#include <optional>

namespace quorril {

/// What the status block at the top of the menu shows.
enum class StatusBlock { loading, error, offline, count, nothing };

struct StatusBlockInputs {
    bool isRefreshing = false;
    bool isOffline = false;
    bool hasEnabledAccounts = false;
    std::optional<QString> error;
    qint64 prCount = 0;
};

StatusBlock chooseStatusBlock(const StatusBlockInputs &inputs);

/// "1 PR awaiting review", "12 PRs awaiting review".
QString awaitingReviewText(qint64 count);

} // namespace quorril
