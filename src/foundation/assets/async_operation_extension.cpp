/*
 * Runs a polled step function as a coroutine on one shared, persistent component and calls back
 * once it reports no more work. Tasks and streaming requests are wrapped as such steps, so their
 * overloads end in the general one. The list of routines is pruned on a start, a stop or a query,
 * not at the moment a routine ends.
 */
#include "foundation/assets/async_operation_extension.h"

#include "foundation/singletons/singleton_objects.h"

namespace foundation {
namespace {

using engine::Action;
using engine::RoutineHandle;

// Both parameters are taken by value because the coroutine outlives the call that made it.
engine::Routine RunSteps(std::function<bool()> step, Action finishCallback) {
    // The step comes before the first wait, so work that is already done calls back without losing
    // a frame.
    while (step()) {
        co_await engine::NextFrame();
    }
    if (finishCallback) {
        finishCallback();
    }
}

}  // namespace

RoutineHandle AsyncOperationExtension::StartRoutine(engine::Task<> task, Action finishCallback) {
    return StartRoutine([task] { return !task.IsCompleted(); }, std::move(finishCallback));
}

RoutineHandle AsyncOperationExtension::StartRoutine(const StreamingRequest& task, Action finishCallback) {
    return StartRoutine([task] { return !task.IsDone(); }, std::move(finishCallback));
}

RoutineHandle AsyncOperationExtension::StartRoutine(std::function<bool()> task, Action finishCallback) {
    if (!asyncOperationBehaviour) {
        asyncOperationBehaviour = CreatePersistent<AsyncOperationBehaviour>("AsyncOperationExtensionRoutine");
    }
    RoutineHandle routine = asyncOperationBehaviour->Start(RunSteps(std::move(task), std::move(finishCallback)));
    allRoutines.push_back(routine);
    DropFinished();
    return routine;
}

void AsyncOperationExtension::StopRoutine(RoutineHandle routine) {
    routine.Stop();
    DropFinished();
}

const std::vector<RoutineHandle>& AsyncOperationExtension::AllRoutines() {
    DropFinished();
    return allRoutines;
}

void AsyncOperationExtension::DropFinished() {
    std::erase_if(allRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
}

}  // namespace foundation
