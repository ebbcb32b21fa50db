#pragma once

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>

namespace quorril::test {

/// Runs a task in the background and keeps what it ended with, so a test can drive virtual
/// time and sockets while it runs.
template<class T>
class TaskOutcome {
public:
    explicit TaskOutcome(QCoro::Task<T> task)
        : m_state(std::make_shared<State>()) {
        m_runner = run(std::move(task), m_state);
    }

    bool done() const { return m_state->done; }
    /// Lets the event loop run until the task ended or `ms` passed.
    bool waitDone(int ms = 10000) const {
        return QTest::qWaitFor([this] { return m_state->done; }, ms);
    }
    const std::optional<T> &value() const { return m_state->value; }
    /// The error the task ended with, if it was of type E.
    template<class E>
    std::optional<E> error() const {
        if (!m_state->error)
            return std::nullopt;
        try {
            std::rethrow_exception(m_state->error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
    bool failed() const { return static_cast<bool>(m_state->error); }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
    };
    static QCoro::Task<void> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            T value = co_await std::move(task);
            state->value = std::move(value);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
    }

    std::shared_ptr<State> m_state;
    QCoro::Task<void> m_runner;
};

} // namespace quorril::test
