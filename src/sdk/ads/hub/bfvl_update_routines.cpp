/*
 * Runs an action at once and then about every half second in a routine of its own, keeping the
 * handles in _routines so that one or all can be stopped.
 */
#include <algorithm>

#include "sdk/ads/hub/bfvl.h"

namespace sdk {
namespace {

constexpr double kUpdatePeriodSeconds = 0.5;

}  // namespace

void BFVL::StartUpdateAdsRoutine(const engine::Delegate<void()>& action) {
    action();
    StopUpdateAdsRoutine(action);
    // Has to follow the stop above, which raises the flag when routines are listed; left up, it
    // would end the other loops and the new one.
    _forceStop = false;
    _routines.push_back({action, Instance()->Start(UpdateAdsRoutine(action))});
}

engine::Routine BFVL::UpdateAdsRoutine(engine::Delegate<void()> action) {
    double lastRun = Now();
    while (!_forceStop && action) {
        if (Now() - lastRun > kUpdatePeriodSeconds) {
            lastRun = Now();
            action();
        }
        co_await engine::NextFrame();
    }
}

void BFVL::StopUpdateAdsRoutine(const engine::Delegate<void()>& action) {
    _forceStop |= !_routines.empty();
    if (const auto found = std::ranges::find(_routines, action, &UpdateRoutine::action); found != _routines.end()) {
        found->handle.Stop();
        _routines.erase(found);
    }
}

void BFVL::StopUpdateAdsRoutines() {
    _forceStop |= !_routines.empty();
    for (UpdateRoutine& routine : std::exchange(_routines, {})) {
        routine.handle.Stop();
    }
}

}  // namespace sdk
