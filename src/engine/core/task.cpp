/*
 * Ties coroutines to tasks and builds waits out of them. A suspended coroutine is held by its
 * continuation, which either resumes it once or destroys it. A delay shares one source between a
 * timer and a cancellation callback, and whichever comes first decides the outcome.
 */
#include "engine/core/task.h"

#include <utility>

#include "engine/core/timers.h"

namespace engine {
namespace {

class SuspendedCoroutine {
public:
    explicit SuspendedCoroutine(std::coroutine_handle<> coroutine) : _coroutine(coroutine) {}
    SuspendedCoroutine(const SuspendedCoroutine&) = delete;
    ~SuspendedCoroutine() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    // The handle is cleared before resuming, because the coroutine may run to its end and free its
    // own frame, which the destructor must not destroy again.
    void Resume() { std::exchange(_coroutine, nullptr).resume(); }

private:
    std::coroutine_handle<> _coroutine;
};

}  // namespace

Action Resumption(std::coroutine_handle<> coroutine) {
    return [suspended = std::make_shared<SuspendedCoroutine>(coroutine)] { suspended->Resume(); };
}

void ThrowIfCanceled(const CancellationToken& token) {
    if (token.stop_requested()) {
        throw OperationCanceledError();
    }
}

Task<> Delay(double seconds, const CancellationToken& token, TimeBase base) {
    const TaskSource<> source;
    // A token that is already canceled runs this callback at once, so the task ends before the
    // timer is even set. The timer's action holds the callback to keep it registered.
    const auto onCancel = std::make_shared<std::stop_callback<Action>>(token, [source] { source.TrySetCanceled(); });
    Timers::After(nullptr, seconds, base, [source, onCancel] { source.TrySetResult(); });
    return source.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    bool anyCanceled = false;
    for (const Task<>& task : tasks) {
        // A failure is noted rather than thrown here, so that the remaining tasks are still
        // awaited.
        try {
            co_await task;
        } catch (const OperationCanceledError&) {
            anyCanceled = true;
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    if (anyCanceled) {
        throw OperationCanceledError();
    }
}

}  // namespace engine
