#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/assets/streaming_request.h"

namespace foundation {

class AsyncOperationBehaviour final : public engine::Component {};

/// Waits across frames for code that is no component, on a host that survives scene loads. Each wait is looked at when
/// it is started and then once a frame; the callback may be empty.
class AsyncOperationExtension {
public:
    static engine::RoutineHandle StartRoutine(engine::Task<> task, engine::Action finishCallback);
    static engine::RoutineHandle StartRoutine(const StreamingRequest& task, engine::Action finishCallback);
    /// `task` takes one step, and answers false when there was none left.
    static engine::RoutineHandle StartRoutine(std::function<bool()> task, engine::Action finishCallback);
    static void StopRoutine(engine::RoutineHandle routine);

    /// The waits that are still running.
    static const std::vector<engine::RoutineHandle>& AllRoutines();

private:
    static void DropFinished();

    static inline engine::Ref<AsyncOperationBehaviour> asyncOperationBehaviour;
    static inline std::vector<engine::RoutineHandle> allRoutines;
};

}  // namespace foundation
