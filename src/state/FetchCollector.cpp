/*
 * Fetches several accounts' review queues side by side and gathers every outcome into one
 * GatheredFetches. gatherFetches reads all tokens in one call, starts a fetchAccount coroutine for
 * each account with a token, then drains a shared FetchCollector, suspending on its next() awaiter
 * while no outcome is queued. Each fetchAccount turns its result or any exception into an Outcome,
 * and the drain loop sorts failures by rethrowing them: cancellations and rate limits clear an
 * account's error, other failures record a message.
 */
#include "state/FetchCollector.h"

#include "platform/Errors.h"
#include "platform/Log.h"
#include "services/GitServiceError.h"

#include <QCoreApplication>

namespace quorril {

namespace {
const Logger &refreshLog() {
    return Log::category(u"refresh");
}
const Logger &errorLog() {
    return Log::category(u"error");
}
} // namespace

QCoro::Task<void> fetchAccount(QUuid id, std::shared_ptr<GitServiceProtocol> client,
                               bool filterDrafts, QStringList labels, CancellationPtr cancellation,
                               std::shared_ptr<FetchCollector> collector) {
    // Catching everything hands the collector an outcome for each started fetch; the drain loop in
    // gatherFetches counts on that and would otherwise wait with no end.
    try {
        FetchedReviews fetched =
            co_await client->fetchReviewQueue(filterDrafts, labels, cancellation);
        collector->add({id, std::move(fetched)});
    } catch (...) {
        collector->add({id, std::current_exception()});
    }
}

} // namespace quorril

namespace quorril {

QCoro::Task<GatheredFetches> gatherFetches(QList<ProviderAccount> accounts, FetchSources sources,
                                           bool filterDrafts, QStringList labels,
                                           CancellationPtr cancellation) {
    GatheredFetches gathered;
    // With every account waiting for its budget, the keyring is not asked (nor unlocked).
    if (accounts.isEmpty())
        co_return gathered;
    QMap<QUuid, ProviderAccount> byId;
    QStringList keys;
    for (const ProviderAccount &account : accounts) {
        // One key per account, duplicated ids included; the lookup below uses the same key, so
        // duplicates share one token.
        keys.append(tokenKey(account.id));
        // Ids are expected to be unique; the first account of a duplicated id names it.
        if (!byId.contains(account.id))
            byId.insert(account.id, account);
    }
    // One keyring exchange for all accounts; an unlock prompt keeps it waiting, not the loop.
    auto reading = sources.getTokens(keys, cancellation);
    const TokenLookups tokens = co_await std::move(reading);
    // Checked after the await: if the owner went away during the keyring exchange, nothing is
    // fetched and the empty result is returned.
    if (!sources.isWanted())
        co_return gathered;
    auto collector = std::make_shared<FetchCollector>();
    int started = 0;
    for (const ProviderAccount &account : accounts) {
        const TokenLookup token = tokens.value(tokenKey(account.id));
        if (token.outcome == TokenLookup::Outcome::unavailable) {
            gathered.errors[account.id] = token.error;
            errorLog().error("Keyring unavailable for account %s: %s", accountLabel(account),
                             token.error);
            continue;
        }
        // Any outcome other than found that is not unavailable is recorded as a missing token,
        // with the translated text.
        if (token.outcome != TokenLookup::Outcome::found) {
            gathered.errors[account.id] =
                QCoreApplication::translate("FetchCollector", kMissingTokenError);
            errorLog().error("No token found for account: %s", accountLabel(account));
            continue;
        }
        refreshLog().debug("Starting fetch for account: %s", accountLabel(account));
        // Only launched fetches are counted; accounts skipped above already hold their error and
        // are not waited for.
        ++started;
        fetchAccount(account.id, sources.makeService(account, token.token), filterDrafts, labels,
                     cancellation, collector);
    }

    // Outcomes are taken in completion order until as many as were started have been consumed; a
    // duplicated id starts two fetches, and the later outcome overwrites the map entries for it.
    for (int consumed = 0; consumed < started;) {
        std::optional<FetchCollector::Outcome> outcome = collector->take();
        if (!outcome) {
            // Nothing queued yet: suspend until add() resumes this coroutine through the event
            // loop, then try to take again.
            co_await collector->next();
            continue;
        }
        ++consumed;
        const QString label = byId.contains(outcome->id) ? accountLabel(byId.value(outcome->id))
                                                         : QStringLiteral("Unknown");
        if (auto *read = std::get_if<FetchedReviews>(&outcome->result)) {
            refreshLog().info("Fetched %ld PRs from %s", read->pullRequests.size(), label);
            gathered.read.insert(outcome->id, std::move(*read));
            gathered.cleared.insert(outcome->id);
            // The time is stamped when the outcome is consumed here, not when the fetch itself
            // finished.
            gathered.readAt[outcome->id] = sources.clock->now();
            continue;
        }
        try {
            // Rethrowing the stored exception lets the clauses below sort it by type, the most
            // specific first.
            std::rethrow_exception(std::get<std::exception_ptr>(outcome->result));
        } catch (const CancelledError &) {
            // By type only: a server's message may well contain the word.
            gathered.cleared.insert(outcome->id);
            refreshLog().info("Fetch cancelled for %s", label);
        } catch (const GitServiceError &error) {
            errorLog().error("Error fetching PRs from %s: %s", label, errorDescription(error));
            // A rate limit is a wait, not an error: the account keeps its entries and pauses.
            if (error.kind() == GitServiceError::Kind::rateLimited) {
                // The reset date and budget are kept only as the error carries them; either may be
                // absent.
                gathered.rateLimited.insert(outcome->id, {error.resetDate(), error.rateBudget()});
                gathered.cleared.insert(outcome->id);
            } else {
                gathered.errors[outcome->id] = errorDescription(error);
            }
        } catch (const std::exception &error) {
            // Other failures record their description; anything not derived from std::exception
            // records a translated fallback.
            gathered.errors[outcome->id] = errorDescription(error);
            errorLog().error("Error fetching PRs from %s: %s", label, errorDescription(error));
        } catch (...) {
            gathered.errors[outcome->id] =
                QCoreApplication::translate("FetchCollector", "Unknown error");
            errorLog().error("Error fetching PRs from %s: %s", label,
                             QStringLiteral("Unknown error"));
        }
    }
    co_return gathered;
}

} // namespace quorril
