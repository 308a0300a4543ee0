#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace engine {

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait, and ends there.
    void Stop();

private:
    friend class Routines;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& routine) : _routine(routine) {}

    std::weak_ptr<RunningRoutine> _routine;
};

/// Resumes waiting routines, once a frame and in the order in which they were started. Game code comes here
/// through `Component::Start`.
class Routines final : public Service<Routines> {
public:
    Routines() = default;

    /// Runs `routine` up to its first wait. The owner must call `StopAll` before it dies.
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAll(const Object& owner);

    void ResumeDue();

private:
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
