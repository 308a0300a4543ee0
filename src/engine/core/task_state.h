#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

/// What the two ends of a task share, whatever its result type. Safe from any thread.
class TaskCompletion {
public:
    TaskStatus Status() const;
    /// Throws the task's error, or `InvalidOperationError` while it is still running.
    void ThrowUnlessSucceeded() const;

    /// Runs `continuation` on the main thread once the task has ended; at once if it has, and this is that thread.
    void OnCompleted(Action continuation);

    /// An `OperationCanceledError` ends the task as canceled. False when it has already ended.
    bool TryFail(const std::exception_ptr& error);
    /// Nobody is left to end the task: lets go of those who wait for it.
    void Abandon();

protected:
    /// Runs `storeOutcome` and the continuations, unless the task has already ended.
    bool TryComplete(TaskStatus status, const Action& storeOutcome);

private:
    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::vector<Action> _continuations;
};

template <class T>
class TaskState final : public TaskCompletion {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool TrySucceed(Value value) {
        return TryComplete(TaskStatus::Succeeded, [&] { _value.emplace(std::move(value)); });
    }

    T Result() const {
        ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *_value;
        }
    }

private:
    std::optional<Value> _value;
};

}  // namespace engine
