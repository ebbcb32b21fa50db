#pragma once

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace quorril::test {

namespace detail {
template<class T>
using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<class T>
struct RunState {
    bool done = false;
    std::optional<Value<T>> value;
    std::exception_ptr error;
};

template<class T>
QCoro::Task<void> runTask(QCoro::Task<T> task, std::shared_ptr<RunState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->value.emplace();
        } else {
            T value = co_await std::move(task);
            state->value.emplace(std::move(value));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
}
} // namespace detail

/// Runs the event loop until the task has ended, then gives what it returned or rethrows what
/// it threw (QCoro::waitFor would wait forever on a task that throws).
template<class T>
T runToEnd(QCoro::Task<T> task) {
    auto state = std::make_shared<detail::RunState<T>>();
    auto runner = detail::runTask(std::move(task), state);
    if (!QTest::qWaitFor([&state] { return state->done; }, 120000))
        qFatal("a task did not end within two minutes");
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state->value);
}

} // namespace quorril::test
