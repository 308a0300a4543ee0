#include "foundation/scheduler/scheduler_task.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace foundation {

SchedulerTask::SchedulerTask(SchedulerTarget target, Callback name, float interval, bool isNeedUseUnscaledDeltaTime,
                             bool autoRemove)
    : Target(std::move(target)),
      Method(std::move(name)),
      Interval(interval),
      AutoRemove(autoRemove),
      IsNeedUnscaledDeltaTime(isNeedUseUnscaledDeltaTime) {}

float SchedulerTask::GetRemainingTime() const {
    return std::max(0.0f, std::min(Interval - Elapsed, Interval));
}

bool SchedulerTask::CustomUpdate(float deltaTime) {
    if (Target.HasDied()) {
        return true;
    }
    if (Target.IsNull() || !Method || Paused) {
        return false;
    }
    Elapsed += deltaTime;
    if (Elapsed >= Interval) {
        Elapsed -= Interval;
        // What it throws is reported, and it counts as called: a one-shot ends, and the tasks after it still run.
        engine::Guarded(Target.Object(), Method);
        return AutoRemove;
    }
    return false;
}

}  // namespace foundation
