#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/time.h"

namespace engine {

struct RunningRoutine;

/// A coroutine that runs over several frames. It does nothing until `Component::Start` takes it, or another
/// routine awaits it. Write it as a named function that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine();

    // `co_await OtherRoutine()` runs it as a part of the awaiting routine.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Coroutine waiter);
    void await_resume() const {}

    TimeBase base = TimeBase::Game;
    double until = 0.0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}

/// Game time. Lasts at least until the next frame.
inline Wait WaitSeconds(double seconds) {
    return {.until = Time::Now() + seconds};
}

inline Wait WaitRealSeconds(double seconds) {
    return {.base = TimeBase::Real, .until = Time::StartOfWait(TimeBase::Real) + seconds};
}

/// Does not wait at all when the condition already holds; else it is tested once a frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

inline Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace engine
