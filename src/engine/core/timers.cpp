/*
 * Keeps timed calls in the order they were asked for and runs the due ones in a pass over the
 * list. The list owns the calls and handles only watch them, so a handle stops being pending once
 * its call is gone. Ending a call merely marks it, and the sweep after the pass removes it.
 */
#include "engine/core/timers.h"

#include <algorithm>
#include <optional>

#include "engine/core/guard.h"

namespace engine {

struct TimedCall {
    bool IsPending() const { return !isOver && (!target || *target); }

    std::optional<Ref<const Object>> target;
    Action action;
    TimeBase base = TimeBase::Game;
    double dueAt = 0.0;
    std::optional<double> period;
    std::uint64_t askedInFrame = 0;
    bool isOver = false;
};

bool TimerHandle::IsPending() const {
    const auto call = _call.lock();
    return call && call->IsPending();
}

void TimerHandle::Cancel() {
    if (const auto call = _call.lock()) {
        call->isOver = true;
    }
}

TimerHandle Timers::After(const Object* target, double seconds, TimeBase base, Action action) {
    auto call = std::make_shared<TimedCall>(TimedCall{
        .action = std::move(action),
        .base = base,
        .dueAt = Time::StartOfWait(base) + seconds,
        .askedInFrame = Time::FrameCount(),
    });
    // An empty optional means no target was given, which is different from a target that has since
    // been destroyed.
    if (target != nullptr) {
        call->target.emplace(target);
    }
    return TimerHandle(Current()._calls.emplace_back(std::move(call)));
}

TimerHandle Timers::Every(const Object* target, double firstAfter, double period, TimeBase base, Action action) {
    TimerHandle handle = After(target, firstAfter, base, std::move(action));
    // The list already holds the new call, so the lock succeeds.
    handle._call.lock()->period = period;
    return handle;
}

void Timers::RunDueCalls() {
    // Actions may add calls and make the vector reallocate, so the pass goes by index up to the
    // count at its start. `call` stays valid because it refers to the shared object, not to the
    // slot.
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        TimedCall& call = *_calls[i];
        if (!call.IsPending() || call.askedInFrame == Time::FrameCount() || !Time::HasReached(call.dueAt, call.base)) {
            continue;
        }
        if (call.period) {
            // With a period of 1, a call due at 5 but run at 7.5 is next due at 7.5, not 6, and
            // after that at 8.5.
            call.dueAt = std::max(call.dueAt + *call.period, Time::Now(call.base));
        } else {
            call.isOver = true;
        }
        Guarded(call.target ? call.target->Get() : nullptr, call.action);
    }
    std::erase_if(_calls, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace engine
