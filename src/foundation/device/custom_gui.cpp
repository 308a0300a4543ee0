/*
 * Watches input each frame for a gesture that toggles the debug overlay, and raises OnDebugGUI in
 * the GUI pass while it is shown. The tap check reads a ring of click times that OnCreated must
 * size before the first OnFrame. The visibility flags are static, so they outlive an instance.
 */
#include "foundation/device/custom_gui.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/platform/device.h"

namespace foundation {

using engine::Input;

void CustomGUI::Describe(engine::TypeBuilder<CustomGUI>& type) {
    type.Field("shouldStopTouches", &CustomGUI::shouldStopTouches);
    // At least one, since OnFrame takes a modulo by the ring's size and the tap check takes its
    // minimum.
    type.Field("clicksCount", &CustomGUI::clicksCount).Range(1, 100);
    type.Field("secondsForClicks", &CustomGUI::secondsForClicks);
    type.Field("clicksRectMinRelativePosition", &CustomGUI::clicksRectMinRelativePosition);
    type.Field("clicksRectMaxRelativePosition", &CustomGUI::clicksRectMaxRelativePosition);
}

void CustomGUI::OnCreated() {
    SingletonBehaviour::OnCreated();
    if (CustomDebug::Enable()) {
        ResetClicks();
    } else {
        SetEnabled(false);
        Destroy();
    }
}

void CustomGUI::OnFrame() {
    if (Input::PointerWentDown() && IsClickInClicksRect(Input::PointerPosition())) {
        clickTimes[clickTimesIndex] = engine::Time::Now(engine::TimeBase::Real);
        clickTimesIndex = (clickTimesIndex + 1) % clickTimes.size();
    }

    const bool isGestureHeld = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                               IsMultipleClicksSwitchAvailable();
    // Only the frame in which a gesture begins flips the overlay, so four fingers held for 30
    // frames toggle it once. Clearing the taps makes the next toggle by tapping need a full new
    // set.
    if (isGestureHeld && !needShowDebugSwitch) {
        needShowDebugGui = !needShowDebugGui;
        ResetClicks();
    }
    needShowDebugSwitch = isGestureHeld;

    if (needShowDebugGui && shouldStopTouches) {
        Input::ResetAxes();
    }
}

void CustomGUI::OnGui() {
    if (needShowDebugGui) {
        OnDebugGUI.Raise();
    }
}

bool CustomGUI::IsDevicePlatform() {
    return engine::Device::Hardware().isHandheld;
}

bool CustomGUI::IsSimultaneousTouchesSwitchAvailable() {
    return IsDevicePlatform() && Input::TouchCount() == 4;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable() {
    return !IsDevicePlatform() && Input::KeyWentDown(engine::Key::RightMouseButton);
}

bool CustomGUI::IsMultipleClicksSwitchAvailable() const {
    // The oldest slot decides. With 5 clicks in 2 seconds, taps from 10.0 to 11.6 pass at 11.6, as
    // 10.0 >= 9.6; a first tap at 9.5 would fail.
    return std::ranges::min(clickTimes) >= engine::Time::Now(engine::TimeBase::Real) - secondsForClicks;
}

bool CustomGUI::IsClickInClicksRect(engine::Vector2 clickPosition) const {
    const engine::Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    return engine::Rect{clicksRectMinRelativePosition * screen, clicksRectMaxRelativePosition * screen}.Contains(
        clickPosition);
}

void CustomGUI::ResetClicks() {
    // The lowest double is older than any window, so a slot without a tap keeps the check false.
    clickTimes.assign(static_cast<std::size_t>(clicksCount), std::numeric_limits<double>::lowest());
}

}  // namespace foundation
