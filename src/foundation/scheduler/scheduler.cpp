/*
 * Tasks are advanced once per frame, in the order in which they were taken in. Additions and
 * removals wait in their own lists until the next frame begins, so callbacks may schedule and
 * unschedule freely while the active list is being walked. A task unscheduled by an earlier
 * callback can therefore still fire in that frame. The mutex covers only the list of additions,
 * the one that other threads may reach.
 */
#include "foundation/scheduler/scheduler.h"

#include "engine/core/main_loop.h"

namespace foundation {

void Scheduler::ScheduleMethod(const SchedulerTarget& target, const Callback& selector, float pInterval,
                               bool isNeedUnscaledDeltaTime) {
    const std::vector<TaskPointer> existing = TasksOf(target, &selector);
    if (existing.empty()) {
        Add({target, selector, pInterval, isNeedUnscaledDeltaTime});
    }
    for (const TaskPointer& task : existing) {
        CustomDebug::LogFormat("Scheduler: update interval for method Action from: {} to: {}", task->Interval,
                               pInterval);
        task->Interval = pInterval;
        // Time already counted is dropped. A task 0.9 into an interval of 1.0 that gets a new one
        // of 0.5 waits the full 0.5; with its 0.9 kept it would fire at the next step.
        task->Elapsed = 0.0f;
        MarkStart(*task);
    }
}

Scheduler::TaskPointer Scheduler::CallMethodWithDelay(SchedulerTarget target, Callback selector, float delay,
                                                      bool isNeedUnscaledDeltaTime) {
    // The last argument makes it a one-shot: `CustomUpdate` returns true after the call, and
    // `OnFrame` then queues the task for removal.
    return Add({std::move(target), std::move(selector), delay, isNeedUnscaledDeltaTime, true});
}

void Scheduler::UnscheduleMethod(const SchedulerTarget& target, const Callback& selector) {
    std::ranges::move(TasksOf(target, &selector), std::back_inserter(removeList));
}

void Scheduler::UnscheduleAllMethodForTarget(const SchedulerTarget& target) {
    std::ranges::move(TasksOf(target, nullptr), std::back_inserter(removeList));
}

void Scheduler::UnscheduleTask(TaskPointer unTask) {
    removeList.push_back(std::move(unTask));
}

void Scheduler::OnFrame() {
    ApplyChanges();
    const float scaled = engine::Time::Delta();
    const float unscaled = engine::Time::Delta(engine::TimeBase::Real);
    const double realNow = engine::Time::Now(engine::TimeBase::Real);
    for (const TaskPointer& task : schedulers) {
        float step = task->IsNeedUnscaledDeltaTime ? unscaled : scaled;
        // The mark is used up by one step. If the frame took 0.5 seconds but the task began 0.1
        // seconds before `realNow`, it advances by 0.1; later steps use the whole frame's delta. A
        // start later than `realNow` counts as zero.
        if (const std::optional<double> start = std::exchange(task->countsFrom, std::nullopt)) {
            step = static_cast<float>(std::max(realNow - *start, 0.0));
        }
        if (task->CustomUpdate(step)) {
            // Removal is only queued, as erasing here would invalidate the loop. The next frame
            // applies it before any task is updated, so a one-shot cannot fire twice.
            UnscheduleTask(task);
        }
    }
}

void Scheduler::MarkStart(SchedulerTask& task) {
    // Another thread cannot read the main loop's clock; its task counts from the step that takes it in.
    if (task.IsNeedUnscaledDeltaTime && engine::MainLoop::IsMainThread()) {
        task.countsFrom = engine::Time::StartOfWait(engine::TimeBase::Real);
    }
}

Scheduler::TaskPointer Scheduler::Add(SchedulerTask task) {
    MarkStart(task);
    const std::scoped_lock lock(_addListMutex);
    return addList.emplace_back(std::make_shared<SchedulerTask>(std::move(task)));
}

void Scheduler::ApplyChanges() {
    {
        const std::scoped_lock lock(_addListMutex);
        for (const TaskPointer& task : addList) {
            // Tasks that were marked when added keep their earlier start; only unmarked ones begin
            // now.
            if (task->IsNeedUnscaledDeltaTime && !task->countsFrom) {
                task->countsFrom = engine::Time::Now(engine::TimeBase::Real);
            }
        }
        std::ranges::move(addList, std::back_inserter(schedulers));
        addList.clear();
    }
    // Removals follow additions, so a task unscheduled while still queued is already in
    // `schedulers` and gets erased.
    for (const TaskPointer& task : std::exchange(removeList, {})) {
        std::erase(schedulers, task);
    }
}

// The result is a separate list of shared pointers, so callers can change the tasks without
// holding the mutex.
std::vector<Scheduler::TaskPointer> Scheduler::TasksOf(const SchedulerTarget& target, const Callback* selector) {
    const auto matches = [&](const TaskPointer& task) {
        return task->Target == target && (selector == nullptr || task->Method == *selector);
    };
    std::vector<TaskPointer> found;
    std::ranges::copy_if(schedulers, std::back_inserter(found), matches);
    const std::scoped_lock lock(_addListMutex);
    std::ranges::copy_if(addList, std::back_inserter(found), matches);
    return found;
}

void Scheduler::SetPaused(const SchedulerTarget& target, const Callback* selector, bool isPaused) {
    for (const TaskPointer& task : TasksOf(target, selector)) {
        // Only a change from paused to running sets a new start, which keeps the pause out of real
        // time. `Elapsed` survives: a task paused at 2 of 5 has 3 left.
        if (std::exchange(task->Paused, isPaused) && !isPaused) {
            MarkStart(*task);
        }
    }
}

}  // namespace foundation
