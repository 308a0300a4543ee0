/*
 * Runs coroutines over several frames. `Routines::Start` puts a routine into a `RunningRoutine`
 * and runs it at once; a `Wait` that suspends stores itself and the suspended coroutine in that
 * record, and `ResumeDue` continues from there once the wait is over. Routines that await each
 * other share the record through their promises and pass control directly to one another. Stopping
 * marks the record, and `ResumeDue` later drops it from the list.
 */
#include "engine/core/routines.h"

#include <optional>

#include "engine/core/guard.h"

namespace engine {

struct RunningRoutine {
    bool IsDue() const {
        // The frame must have changed first, so even a wait whose time has already come lasts
        // until another frame.
        return waitBeganInFrame != Time::FrameCount() &&
               (wait.condition ? wait.condition() : Time::HasReached(wait.until, wait.base));
    }

    void Stop() {
        isStopped = true;
        // Code that is executing cannot be destroyed; `Routines::Resume` does it afterwards.
        if (!isExecuting) {
            body.reset();
        }
    }

    const Object* owner = nullptr;
    std::optional<Routine> body;
    /// The innermost of the routines that await each other.
    std::coroutine_handle<> waiter;
    Wait wait;
    std::uint64_t waitBeganInFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
    promise_type& promise = _coroutine.promise();
    promise.running = caller.promise().running;
    promise.caller = caller;
    // Once stopped, the awaited routine is not entered; control falls back to `Routines::Resume`,
    // which destroys the whole chain.
    return promise.running->isStopped ? std::noop_coroutine() : std::coroutine_handle<>(_coroutine);
}

void Routine::await_resume() const {
    if (_coroutine.promise().exception) {
        std::rethrow_exception(_coroutine.promise().exception);
    }
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    return promise.caller && !promise.running->isStopped ? promise.caller : std::noop_coroutine();
}

bool Wait::await_suspend(Routine::Coroutine waiter) {
    RunningRoutine& running = *waiter.promise().running;
    // A stopped routine must suspend here even if its condition holds, or it would run on past its
    // stop.
    if (!running.isStopped && condition && condition()) {
        return false;
    }
    running.waiter = waiter;
    running.wait = std::move(*this);
    running.waitBeganInFrame = Time::FrameCount();
    return true;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->isStopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = _routine.lock()) {
        routine->Stop();
    }
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    // A copy of the pointer, since the routine may start others during its first run and make the
    // list reallocate.
    const auto running = _routines.emplace_back(std::make_shared<RunningRoutine>());
    // Has to be set before the first resume, because awaiting reads it from the promise.
    routine._coroutine.promise().running = running.get();
    running->owner = &owner;
    running->waiter = routine._coroutine;
    running->body.emplace(std::move(routine));
    Resume(*running);
    return RoutineHandle(running);
}

void Routines::StopAll(const Object& owner) {
    // By index, because the locals of a stopped routine may start others as they are destroyed.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->owner == &owner) {
            _routines[i]->Stop();
        }
    }
}

void Routines::ResumeDue() {
    // The count is fixed up front, so routines started during this pass, which have already had
    // their first run, are not visited in it.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        try {
            // A condition may stop the routine that waits for it.
            if (!routine.isStopped && routine.IsDue() && !routine.isStopped) {
                Resume(routine);
            }
        } catch (...) {
            ReportException(std::current_exception(), routine.owner);
            routine.Stop();
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->isStopped; });
}

void Routines::Resume(RunningRoutine& routine) {
    routine.isExecuting = true;
    routine.waiter.resume();
    routine.isExecuting = false;

    // What an awaited routine throws is rethrown into its caller by `await_resume`, so an
    // exception nobody caught ends up in the outermost promise.
    const Routine::Coroutine outermost = routine.body->_coroutine;
    if (outermost.done() && outermost.promise().exception) {
        ReportException(outermost.promise().exception, routine.owner);
    }
    // `isExecuting` is false again by now, so `Stop` really destroys the coroutine, including one
    // that asked for its own stop while running.
    if (outermost.done() || routine.isStopped) {
        routine.Stop();
    }
}

}  // namespace engine
