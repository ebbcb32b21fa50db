#pragma once

namespace quorril {

/// What the menu shows between its two separators.
enum class ListArea { list, nothing, emptyState, noAccountsState };

struct ListAreaInputs {
    bool hasPullRequests = false;
    bool isRefreshing = false;
    /// Only the snapshot's own last error; per-account errors do not count here.
    bool hasLastError = false;
    bool isOffline = false;
    bool hasEnabledAccounts = false;
};

ListArea chooseListArea(const ListAreaInputs &inputs);

} // namespace quorril
