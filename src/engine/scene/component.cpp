/*
 * Takes a component from creation through activation and start to teardown, running its callbacks
 * through `Guarded`. `RefreshActivity` compares the flags with `_isActive` and acts only on a
 * change; a component that has not started waits in the scene's queue until `StartIfDue` puts it
 * in the lists of repeated hooks. `CreateIfDue` does not activate, so `RefreshActivity` must run
 * after it.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

std::string Component::Path() const {
    return _owner->Path() + ":" + _type->name;
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshActivity();
}

RoutineHandle Component::Start(Routine routine) {
    if (!_owner->IsActiveInHierarchy() || _isTornDown) {
        Log::Warning("A routine cannot start on the inactive " + Path());
        return {};
    }
    _hasRoutines = true;
    return Routines::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        Routines::Current().StopAll(*this);
    }
}

TimerHandle Component::CallAfter(double seconds, Action action, TimeBase base) const {
    return Timers::After(this, seconds, base, std::move(action));
}

TimerHandle Component::CallEvery(double firstAfter, double period, Action action) const {
    return Timers::Every(this, firstAfter, period, TimeBase::Game, std::move(action));
}

void Component::Destroy() {
    Scene::Current()._doomedComponents.emplace_back(this);
}

// The base versions of the repeated hooks take the component off the hook's list, so one that does
// not override a hook costs a single call.
void Component::OnFixedStep() {
    Decline(RepeatedHook::FixedStep);
}

void Component::OnFrame() {
    Decline(RepeatedHook::Frame);
}

void Component::OnLateFrame() {
    Decline(RepeatedHook::LateFrame);
}

void Component::OnGui() {
    Decline(RepeatedHook::Gui);
}

void Component::RunRepeatedHook(RepeatedHook hook) {
    constexpr std::array kHooks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                &Component::OnGui};
    Guarded(this, [&] { (this->*kHooks[static_cast<std::size_t>(hook)])(); });
}

void Component::Decline(RepeatedHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    _declinedHooks.set(index);
    Scene::Current()._hookLists[index].Remove(*this);
}

void Component::SetListed(bool isListed) {
    for (std::size_t hook = 0; hook < kRepeatedHookCount; ++hook) {
        if (!_declinedHooks[hook]) {
            StableList<Component>& list = Scene::Current()._hookLists[hook];
            isListed ? list.Add(*this) : list.Remove(*this);
        }
    }
}

void Component::CreateIfDue() {
    if (_isCreated || _isTornDown || !_owner->IsActiveInHierarchy()) {
        return;
    }
    _isCreated = true;
    _isInOnCreated = true;
    Guarded(this, [this] { OnCreated(); });
    _isInOnCreated = false;
}

void Component::RefreshActivity() {
    const bool isDue = _isCreated && !_isInOnCreated && !_isTornDown && _isEnabled && _owner->IsActiveInHierarchy();
    if (isDue == _isActive) {
        return;
    }
    // Set before the callback, so that a change of activity from within it is compared with the
    // new state.
    _isActive = isDue;
    if (_hasStarted) {
        SetListed(_isActive);
    } else if (_isActive) {
        Scene::Current()._waitingForStart.emplace_back(this);
    }
    Guarded(this, [this] { _isActive ? OnActivated() : OnDeactivated(); });
}

// One deactivated and activated again before its start is queued twice; `_hasStarted` makes the
// second call do nothing. It is set before `OnStart`, so that disabling the component there takes
// it off the lists.
void Component::StartIfDue() {
    if (_isActive && !_hasStarted) {
        _hasStarted = true;
        SetListed(true);
        Guarded(this, [this] { OnStart(); });
    }
}

void Component::TearDown() {
    // Marking it torn down first makes `RefreshActivity` find it not due, so an active one gets
    // `OnDeactivated` before `OnDestroyed`, and keeps those callbacks from starting routines.
    if (std::exchange(_isTornDown, true)) {
        return;
    }
    StopAllRoutines();
    RefreshActivity();
    if (_isCreated) {
        Guarded(this, [this] { OnDestroyed(); });
    }
}

}  // namespace engine
