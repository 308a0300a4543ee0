#pragma once

#include <optional>

#include "engine/core/delegate.h"

namespace foundation {

/// Whom a task is registered for: any pointer, compared by identity. An engine object is also watched, so that its
/// tasks end with it.
class SchedulerTarget {
public:
    SchedulerTarget(std::nullptr_t) {}

    template <class T>
    SchedulerTarget(T* target) : _identity(target) {
        if constexpr (std::derived_from<T, engine::Object>) {
            _identity = static_cast<const engine::Object*>(target);
            _object.emplace(target);
        }
    }

    bool IsNull() const { return _identity == nullptr; }
    bool HasDied() const { return !IsNull() && _object && !*_object; }
    /// The engine object, while it lives; else null.
    const engine::Object* Object() const { return _object ? _object->Get() : nullptr; }

    friend bool operator==(const SchedulerTarget& a, const SchedulerTarget& b) {
        return a._identity == b._identity && a.HasDied() == b.HasDied();
    }

private:
    const void* _identity = nullptr;
    std::optional<engine::Ref<const engine::Object>> _object;
};

/// One callback of the `Scheduler`. Without a target or a method it never fires.
struct SchedulerTask {
    using Callback = engine::Delegate<void()>;

    SchedulerTask(SchedulerTarget target, Callback name, float interval, bool isNeedUseUnscaledDeltaTime,
                  bool autoRemove = false);

    float GetRemainingTime() const;
    /// Fires at most once; time beyond the interval is kept. A callback that throws is reported. True when the task is
    /// finished and should be dropped.
    [[nodiscard]] bool CustomUpdate(float deltaTime);

    SchedulerTarget Target;
    Callback Method;
    float Interval;
    float Elapsed = 0.0f;
    bool AutoRemove;
    bool Paused = false;
    bool IsNeedUnscaledDeltaTime;
    /// For a task on real time that began, began over or went on since the scheduler's last step: the real moment it
    /// did, from which its next tick counts in place of the whole frame's step.
    std::optional<double> countsFrom;
};

}  // namespace foundation
