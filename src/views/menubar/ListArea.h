#pragma once

namespace quorril {

/// What the menu shows between its two separators.
enum class ListArea { list, nothing, emptyState, noAccountsState };

struct ListAreaInputs {
    bool hasPullRequests = false;
    bool isRefreshing = false;
    bool hasLastError = false;
    bool isOffline = false;
    bool hasEnabledAccounts = false;
    /// An enabled account's latest refresh failed: nothing says all is caught up.
    bool hasAccountErrors = false;
};

ListArea chooseListArea(const ListAreaInputs &inputs);

} // namespace quorril
