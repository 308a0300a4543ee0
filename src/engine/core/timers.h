#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

struct TimedCall;

/// Names a timed call. Dropping the handle does not cancel the call.
class TimerHandle {
public:
    TimerHandle() = default;

    bool IsPending() const;
    void Cancel();

private:
    friend class Timers;
    explicit TimerHandle(const std::shared_ptr<TimedCall>& call) : _call(call) {}

    std::weak_ptr<TimedCall> _call;
};

/// Calls made after a delay, never within the frame that asked. They go on while their target is inactive and end
/// when it is destroyed; without a target they last as long as the application.
class Timers final : public Service<Timers> {
public:
    Timers() = default;

    static TimerHandle After(const Object* target, double seconds, TimeBase base, Action action);
    /// At most one call a frame: periods missed in a long frame are not made up for.
    static TimerHandle Every(const Object* target, double firstAfter, double period, TimeBase base, Action action);

    void RunDueCalls();

private:
    std::vector<std::shared_ptr<TimedCall>> _calls;
};

}  // namespace engine
