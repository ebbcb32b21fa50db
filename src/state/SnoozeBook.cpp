/*
 * Keeps an in-memory copy of the snoozed entries and funnels every change through the store:
 * update re-reads the file, applies the caller's change to it and writes only when the result
 * differs. keep is the one place the copy is replaced, and it reschedules the wake whenever the
 * entries differ. A live book also watches the file and emits due when the loaded entries differ
 * from its copy. It also runs one cancellable sleep until the earliest timed snooze, which emits
 * due when it ends.
 */
#include "state/SnoozeBook.h"

#include "platform/Log.h"
#include "platform/WatchedFile.h"

#include <QPointer>

namespace quorril {

SnoozeBook::SnoozeBook(SnoozeStore store, std::shared_ptr<Clock> clock, bool live, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(std::move(clock))
    , m_live(live) {
    // An unreadable file starts the book with no entries.
    m_entries = m_store.load().value_or(SnoozedEntries{});
    if (m_live) {
        m_file = new WatchedFile(m_store.filePath(), this);
        connect(m_file, &WatchedFile::changed, this, &SnoozeBook::reload);
        scheduleWake();
    }
}

SnoozeBook::~SnoozeBook() {
    if (m_wake)
        m_wake->cancel();
}

void SnoozeBook::update(const std::function<SnoozedEntries(SnoozedEntries)> &change) {
    const SnoozedEntries stored = m_store.load().value_or(SnoozedEntries{});
    SnoozedEntries next = change(stored);
    if (next != stored)
        m_store.save(next);
    keep(std::move(next));
}

void SnoozeBook::keep(SnoozedEntries entries) {
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    scheduleWake();
}

void SnoozeBook::reload() {
    SnoozedEntries stored = m_store.load().value_or(SnoozedEntries{});
    // Our own writes come back here too, unchanged.
    if (stored == m_entries)
        return;
    Log::category(u"app").info("Snoozed entries changed outside the app: %ld snoozed",
                               stored.size());
    keep(std::move(stored));
    Q_EMIT due();
}

void SnoozeBook::scheduleWake() {
    if (!m_live)
        return;
    // The previous sleep is cancelled before a new one starts, so the book holds at most one
    // pending wake.
    if (m_wake)
        m_wake->cancel();
    m_wake.reset();
    const QDateTime wake = nextSnoozeWake(m_entries);
    if (!wake.isValid())
        return;
    const QDateTime now = m_clock->now();
    m_wake = Cancellation::create();
    // A wake time already past sleeps zero seconds; a wake 1.5 seconds ahead sleeps 1.5.
    runWake(std::max(0.0, static_cast<double>(now.msecsTo(wake)) / 1000.0), m_wake);
}

QCoro::Task<void> SnoozeBook::runWake(double seconds, CancellationPtr cancellation) {
    // The book may be destroyed during the sleep, so the guarded pointer and the local copy of the
    // clock keep the code after the sleep from touching a destroyed object.
    QPointer<SnoozeBook> self(this);
    const std::shared_ptr<Clock> clock = m_clock;
    try {
        co_await clock->sleep(seconds, cancellation);
    } catch (...) {
        co_return;
    }
    // A sleep replaced by scheduleWake is marked cancelled and ends here silently.
    if (!self || cancellation->isCancelled())
        co_return;
    Log::category(u"app").info("A snoozed entry's time has come");
    Q_EMIT self->due();
    // Woken a moment early by another clock, nothing changed: wait for the rest.
    if (self && self->m_wake == cancellation &&
        nextSnoozeWake(self->m_entries) > self->m_clock->now())
        self->scheduleWake();
}

} // namespace quorril
