#pragma once

#include "platform/Cancellation.h"
#include "platform/Clock.h"
#include "state/SnoozeStore.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace quorril {

class WatchedFile;

/// The snoozed entries as the state holds them between refreshes. Every change starts from the
/// file as it is at that moment, so changes made meanwhile by the command line are kept. A live
/// book also follows the file and wakes when the first timed snooze is due.
class SnoozeBook : public QObject {
    Q_OBJECT
public:
    SnoozeBook(SnoozeStore store, std::shared_ptr<Clock> clock, bool live,
               QObject *parent = nullptr);
    ~SnoozeBook() override;

    const SnoozedEntries &entries() const { return m_entries; }
    bool contains(const QString &url) const { return m_entries.contains(url); }
    const QString &filePath() const { return m_store.filePath(); }

    /// Gives the stored entries (none when the file is unreadable) to `change` and keeps what
    /// it returns, writing the file when that differs.
    void update(const std::function<SnoozedEntries(SnoozedEntries)> &change);

Q_SIGNALS:
    /// The list is due another snooze step: another program changed the file, or a timed
    /// snooze's time has come.
    void due();

private:
    void keep(SnoozedEntries entries);
    void reload();
    void scheduleWake();
    QCoro::Task<void> runWake(double seconds, CancellationPtr cancellation);

    SnoozeStore m_store;
    std::shared_ptr<Clock> m_clock;
    bool m_live;
    SnoozedEntries m_entries;
    WatchedFile *m_file = nullptr;
    CancellationPtr m_wake;
};

} // namespace quorril
