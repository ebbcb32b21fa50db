/*
 * Picks the list area by fixed priority: pull requests always win, then refreshing, errors or
 * offline show nothing, then the empty or no-accounts state.
 */
#include "views/menubar/ListArea.h"

namespace quorril {

ListArea chooseListArea(const ListAreaInputs &inputs) {
    if (inputs.hasPullRequests)
        return ListArea::list;
    if (inputs.isRefreshing || inputs.hasLastError || inputs.isOffline || inputs.hasAccountErrors)
        return ListArea::nothing;
    if (inputs.hasEnabledAccounts)
        return ListArea::emptyState;
    return ListArea::noAccountsState;
}

} // namespace quorril
