/*
 * Implements a cancellation flag that is shared by pointer. A child follows its parent through the
 * cancelled signal, and cancel() emits that signal only on its first call.
 */
#include "platform/Cancellation.h"

#include "platform/Errors.h"

namespace quorril {

std::shared_ptr<Cancellation> Cancellation::create() {
    return std::shared_ptr<Cancellation>(new Cancellation());
}

std::shared_ptr<Cancellation> Cancellation::childOf(const std::shared_ptr<Cancellation> &parent) {
    auto child = create();
    if (parent) {
        // An already cancelled parent will not emit again, so the child is cancelled at once
        // instead of being connected.
        if (parent->isCancelled())
            child->cancel();
        else
            QObject::connect(parent.get(), &Cancellation::cancelled, child.get(),
                             &Cancellation::cancel);
    }
    return child;
}

void Cancellation::cancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

void Cancellation::throwIfCancelled() const {
    if (m_cancelled)
        throw CancelledError();
}

} // namespace quorril
