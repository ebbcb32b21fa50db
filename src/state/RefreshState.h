#pragma once

#include "models/PullRequest.h"
#include "services/PartialAnswer.h"
#include "services/RateBudget.h"
#include "state/ListShaping.h"
#include "state/Snooze.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace quorril {

/// Something the status block says about one account beside its entries.
struct AccountNotice {
    enum class Kind {
        /// Its queue was read only up to the client's cap.
        truncated,
        /// It waits for its request budget; its entries are those of its last read.
        rateLimited,
        /// Its last read left out team names: the token lacks the read:org scope.
        teamNamesHidden,
        /// Its last read left out entries of an organisation with single sign-on.
        singleSignOnHidden,
    };
    Kind kind = Kind::truncated;
    QString accountName;
    /// With truncated: the entries read, and the server's count where it gave one.
    qint64 shown = 0;
    std::optional<qint64> total;
    /// With rateLimited: when it is asked again.
    QDateTime nextRefresh;
    /// With singleSignOnHidden: the organisation, where the server named it.
    QString organisation = {};

    bool operator==(const AccountNotice &) const = default;
};

/// The published snapshot of a refresh; always replaced as a whole.
struct RefreshState {
    QList<PullRequest> prs;
    GroupedPullRequests groupedPRs;
    bool isRefreshing = false;
    std::optional<QString> lastError;
    QMap<QUuid, QString> accountErrors;
    QMap<QUuid, QDateTime> accountLastFetch;
    /// Entries kept from an account whose latest refresh failed, by web address: when that
    /// account last fetched successfully.
    QMap<QString, QDateTime> notUpdatedSince;
    /// The enabled accounts with an error text, as "Name (Provider)" in list order.
    QStringList failedAccounts;
    /// In account-list order.
    QList<AccountNotice> accountNotices;
    /// What the user put aside, neither listed in `prs` nor counted, in the order views list it.
    QList<SnoozedEntry> snoozed;

    bool operator==(const RefreshState &) const = default;
};

/// What an account row shows about the account's last fetch.
struct AccountStatus {
    enum class Kind { success, error, loading, unknown };
    Kind kind = Kind::unknown;
    QDateTime lastFetch; ///< with success
    QString error;       ///< with error
    /// Its last successful read stopped at the client's cap.
    bool truncated = false;
    /// The budget its server announced last, where one did.
    std::optional<RateBudget> rateLimit;
    /// What its last read left out while the rest was read.
    QList<HiddenPart> hidden = {};
    /// While it waits for its request budget: "Rate limit reached for NAME; next refresh at …".
    QString rateLimitNotice = {};

    bool operator==(const AccountStatus &) const = default;
};

} // namespace quorril
