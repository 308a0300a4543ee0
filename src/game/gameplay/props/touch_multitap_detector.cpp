/*
 * Counts presses inside an area of the screen and makes the bound calls on the third. Each counted
 * press restarts the timer, and a press outside the area changes nothing.
 */
#include "game/gameplay/props/touch_multitap_detector.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "game/screens/device/my_debug.h"

namespace game {

void TouchMultitapDetector::Describe(engine::TypeBuilder<TouchMultitapDetector>& type) {
    type.Field("_timeBetweenTaps", &TouchMultitapDetector::_timeBetweenTaps).Range(0, 60);
    type.Field("onTrippleTap", &TouchMultitapDetector::onTrippleTap);
    type.Field("_areaMin", &TouchMultitapDetector::_areaMin);
    type.Field("_areaMax", &TouchMultitapDetector::_areaMax);
}

void TouchMultitapDetector::InvokeTrippleTap() {
    MyDebug::Log("Tripple tap");
    engine::InvokeAll(onTrippleTap);
}

void TouchMultitapDetector::OnFrame() {
    if (_tapsNumber > 0) {
        _time += engine::Time::Delta();
    }
    // The limit is for each gap, not the whole series: at 0.3, taps at 0, 0.25 and 0.5 seconds
    // still count as three.
    if (_time > _timeBetweenTaps) {
        _tapsNumber = 0;
    }
    const engine::Vector2 place =
        engine::Input::PointerPosition() / engine::Vector2(engine::Screen::Width(), engine::Screen::Height());
    // Clamping leaves a point unchanged just when it lies within the area, edges included.
    if (engine::Input::PointerWentDown() && place == glm::clamp(place, _areaMin, _areaMax)) {
        ++_tapsNumber;
        _time = 0.0f;
    }
    if (_tapsNumber == 3) {
        _tapsNumber = 0;
        InvokeTrippleTap();
    }
}

}  // namespace game
