#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/scheduler/scheduler_task.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace foundation {

/// The SDK's timers. Additions and removals take effect at its next step, pausing at once. Main thread only, but for
/// `CallMethodWithDelay`.
class Scheduler final : public SingletonBehaviour<Scheduler> {
public:
    using Callback = SchedulerTask::Callback;
    using TaskPointer = std::shared_ptr<SchedulerTask>;

    /// Repeats `selector`. One that is already scheduled for `target` only starts over, with the new interval.
    void ScheduleMethod(const SchedulerTarget& target, const Callback& selector, float pInterval = 0.0f,
                        bool isNeedUnscaledDeltaTime = false);
    /// Calls `selector` once, on the main thread. Safe from any thread.
    TaskPointer CallMethodWithDelay(SchedulerTarget target, Callback selector, float delay,
                                    bool isNeedUnscaledDeltaTime = false);

    void UnscheduleMethod(const SchedulerTarget& target, const Callback& selector);
    void UnscheduleAllMethodForTarget(const SchedulerTarget& target);
    void UnscheduleTask(TaskPointer unTask);

    void PauseMethod(const SchedulerTarget& target, const Callback& selector) { SetPaused(target, &selector, true); }
    void UnpauseMethod(const SchedulerTarget& target, const Callback& selector) { SetPaused(target, &selector, false); }
    void PauseAllMethodForTarget(const SchedulerTarget& target) { SetPaused(target, nullptr, true); }
    void UnpauseAllMethodForTarget(const SchedulerTarget& target) { SetPaused(target, nullptr, false); }

private:
    void OnFrame() override;

    /// A task on real time counts from now, though the frame's clock may be older.
    static void MarkStart(SchedulerTask& task);
    TaskPointer Add(SchedulerTask task);
    void ApplyChanges();
    /// Active and queued tasks; with a null `selector`, all of the target's.
    std::vector<TaskPointer> TasksOf(const SchedulerTarget& target, const Callback* selector);
    void SetPaused(const SchedulerTarget& target, const Callback* selector, bool isPaused);

    std::vector<TaskPointer> schedulers;
    std::vector<TaskPointer> addList;
    std::vector<TaskPointer> removeList;
    std::mutex _addListMutex;
};

}  // namespace foundation
