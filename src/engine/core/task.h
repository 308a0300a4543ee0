#pragma once

#include <coroutine>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/task_state.h"
#include "engine/core/time.h"

namespace engine {

/// A default token never cancels.
using CancellationToken = std::stop_token;
using CancellationSource = std::stop_source;

template <class T>
struct TaskPromise;

/// A continuation that resumes `coroutine`, or destroys it if it is dropped without being run.
Action Resumption(std::coroutine_handle<> coroutine);

/// The eventual result of an asynchronous operation; copies share it. A coroutine that returns one runs at once up
/// to its first wait, goes on whether or not the task is kept, and always resumes on the main thread.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state->Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    /// Throws what the task ended with, `OperationCanceledError` when it was canceled.
    T Result() const { return _state->Result(); }
    /// Runs `continuation` on the main thread once the task has ended in any way.
    void OnCompleted(Action continuation) const { std::shared_ptr(_state)->OnCompleted(std::move(continuation)); }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) const { OnCompleted(Resumption(waiter)); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

/// The end of a task that completes it; copies share it, and the first outcome stands. When the last copy dies
/// without one, the coroutines that await the task are destroyed.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_owner->state); }

    bool TrySetResult(typename TaskState<T>::Value value) const { return State()->TrySucceed(std::move(value)); }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return State()->TrySucceed({});
    }
    bool TrySetException(const std::exception_ptr& error) const { return State()->TryFail(error); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

private:
    struct Owner {
        ~Owner() { state->Abandon(); }
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    };

    /// By value, because a continuation may destroy this source.
    std::shared_ptr<TaskState<T>> State() const { return _owner->state; }

    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

template <class T>
struct TaskPromiseBase {
    /// Publishes the outcome only after the coroutine's locals and arguments are gone.
    struct Finish : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            TaskPromiseBase outcome = std::move(finished.promise());
            finished.destroy();
            if (outcome.error) {
                outcome.source.TrySetException(outcome.error);
            } else {
                outcome.source.TrySetResult(std::move(*outcome.value));
            }
        }
    };

    Task<T> get_return_object() const { return source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    TaskSource<T> source;
    std::optional<typename TaskState<T>::Value> value;
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    // Not an aggregate, or the coroutine's arguments would be tried as its members.
    TaskPromise() = default;
    void return_value(T result) { this->value.emplace(std::move(result)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    TaskPromise() = default;
    void return_void() { value.emplace(); }
};

void ThrowIfCanceled(const CancellationToken& token);

/// Ends after `seconds`, or as canceled as soon as the token is. Main thread only.
Task<> Delay(double seconds, const CancellationToken& token = {}, TimeBase base = TimeBase::Real);

/// Ends when all have ended: with the first error in list order, else as canceled if any was.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
