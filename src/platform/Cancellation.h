#pragma once

#include <QObject>

#include <memory>

namespace quorril {

/// A cooperative cancellation flag handed down from the task that owns it to every request and
/// wait below it. cancel() is idempotent and emits cancelled() once.
class Cancellation : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<Cancellation> create();
    /// A cancellation that is cancelled together with `parent` (and may be cancelled alone).
    static std::shared_ptr<Cancellation> childOf(const std::shared_ptr<Cancellation> &parent);

    bool isCancelled() const { return m_cancelled; }
    void cancel();
    /// Throws CancelledError once cancelled.
    void throwIfCancelled() const;

Q_SIGNALS:
    void cancelled();

private:
    Cancellation() = default;
    bool m_cancelled = false;
};

using CancellationPtr = std::shared_ptr<Cancellation>;

} // namespace quorril
