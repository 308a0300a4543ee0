#pragma once

#include <bitset>

#include "engine/core/ref.h"
#include "engine/core/routines.h"
#include "engine/core/timers.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class SceneObject;
class Transform;

/// The hooks that the scene calls again and again.
enum class RepeatedHook { FixedStep, Frame, LateFrame, Gui };
inline constexpr std::size_t kRepeatedHookCount = 4;

/// A behaviour of a scene object, which owns it. A component is active while it is enabled and its object is active
/// in the hierarchy. Its described fields are what files may set, and all that a copy of it takes over.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    const Type& GetType() const { return *_type; }
    std::string Path() const override;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnActivated` to `OnDeactivated`.
    bool IsActive() const { return _isActive; }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed, but not when the
    /// component is only disabled. An inactive object starts none.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Timed calls outlive deactivation and end with the component.
    TimerHandle CallAfter(double seconds, Action action, TimeBase base = TimeBase::Game) const;
    TimerHandle CallEvery(double firstAfter, double period, Action action) const;

    /// Removes the component from its object at the end of the frame.
    void Destroy();

protected:
    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first of the repeated hooks.
    virtual void OnStart() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    virtual void OnDeactivated() {}
    /// Only if `OnCreated` ran.
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Unless overridden, each of these takes the component off the list of those that the hook visits. They are
    // private so that no override calls them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnGui();

    void RunRepeatedHook(RepeatedHook hook);
    void Decline(RepeatedHook hook);
    void SetListed(bool isListed);

    // Each step compares what is with what should be, so hooks may change anything while others are still due.
    void CreateIfDue();
    void RefreshActivity();
    void StartIfDue();
    void TearDown();
    void Expire() { ExpireHandles(); }

    SceneObject* _owner = nullptr;
    const Type* _type = nullptr;
    std::bitset<kRepeatedHookCount> _declinedHooks;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isInOnCreated = false;
    bool _isActive = false;
    bool _hasStarted = false;
    bool _hasRoutines = false;
    bool _isTornDown = false;
};

}  // namespace engine
