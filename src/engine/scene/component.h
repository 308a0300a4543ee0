#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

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

/// As `dynamic_cast<T*>`, but what it answered for a class of component is remembered, a few classes at a time. A cast
/// that does not find the class at once compares the names of classes, and the interface asks each of its elements for
/// its rectangle in every frame. `T` need not derive from `Component`: an interface that components implement is
/// found the same way.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        // The compiler tells a class that none derives from by its table of functions alone.
        return dynamic_cast<T*>(component);
    }
    // What is remembered of a class is where its `T` lies from its `Component`, which is the same for every object
    // of that class.
    constexpr std::ptrdiff_t kNoT = PTRDIFF_MIN;
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNoT;
    };
    // A place for each class, shared by those that fall in the same one, as an object's few components need no more.
    // Of each thread, so that none waits for another.
    constexpr std::size_t kPlaces = 8;
    thread_local std::array<Known, kPlaces> known{};
    const std::type_info* type = &typeid(*component);
    // The high bits of the address times the golden ratio, which spreads even neighbouring addresses.
    const std::uint64_t spread = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u;
    Known& place = known[spread >> (64 - std::countr_zero(kPlaces))];
    auto* bytes = reinterpret_cast<std::byte*>(component);
    if (place.type == type) {
        if (place.offset == kNoT) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(component);
        } else {
            return reinterpret_cast<T*>(bytes + place.offset);
        }
    }
    T* found = dynamic_cast<T*>(component);
    place = {type, found != nullptr ? reinterpret_cast<std::byte*>(found) - bytes : kNoT};
    return found;
}

}  // namespace engine
