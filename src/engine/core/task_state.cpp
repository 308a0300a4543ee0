/*
 * Moves a task out of Running at most once and hands its waiting continuations to the main thread.
 * One mutex guards the status, the error and the list of continuations. Continuations are run or
 * posted only after the lock is released, so they may call back into the same task.
 */
#include "engine/core/task_state.h"

#include "engine/core/errors.h"
#include "engine/core/guard.h"
#include "engine/core/main_loop.h"

namespace engine {
namespace {

void RunOnMainThread(Action continuation) {
    if (MainLoop::IsMainThread()) {
        Guarded(nullptr, continuation);
    } else {
        MainLoop::Post(std::move(continuation));
    }
}

TaskStatus StatusFor(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind the pointer is learned; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

}  // namespace

TaskStatus TaskCompletion::Status() const {
    const std::scoped_lock lock(_mutex);
    return _status;
}

void TaskCompletion::ThrowUnlessSucceeded() const {
    const std::scoped_lock lock(_mutex);
    if (_status == TaskStatus::Running) {
        throw InvalidOperationError("The task has not ended yet");
    }
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskCompletion::OnCompleted(Action continuation) {
    {
        const std::scoped_lock lock(_mutex);
        if (_status == TaskStatus::Running) {
            _continuations.push_back(std::move(continuation));
            return;
        }
    }
    // The task has ended, so no later completion would pick this continuation up from the list.
    RunOnMainThread(std::move(continuation));
}

bool TaskCompletion::TryFail(const std::exception_ptr& error) {
    return TryComplete(StatusFor(error), [&] { _error = error; });
}

// On a task that has ended the list is already empty and nothing happens. Otherwise the status
// stays Running and the continuations are destroyed without being run.
void TaskCompletion::Abandon() {
    // Declared before the lock, so that they are destroyed after it is released.
    std::vector<Action> dropped;
    const std::scoped_lock lock(_mutex);
    dropped.swap(_continuations);
}

bool TaskCompletion::TryComplete(TaskStatus status, const Action& storeOutcome) {
    std::vector<Action> continuations;
    {
        const std::scoped_lock lock(_mutex);
        if (_status != TaskStatus::Running) {
            return false;
        }
        // Outcome and status change under one lock, so whoever sees the new status also finds the
        // outcome.
        storeOutcome();
        _status = status;
        continuations.swap(_continuations);
    }
    for (Action& continuation : continuations) {
        RunOnMainThread(std::move(continuation));
    }
    return true;
}

}  // namespace engine
