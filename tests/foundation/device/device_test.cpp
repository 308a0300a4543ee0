/*
 * Checks that taps, four fingers or a right click toggle the debug overlay, and that it is gone
 * outside development builds. Input is queued and takes effect as frames are stepped, so a check
 * steps before it looks.
 */
#include "engine/platform/device.h"

#include "engine/input/input.h"
#include "foundation/device/custom_gui.h"
#include "foundation/device/device_info.h"
#include "foundation/foundation_types.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::Input;

struct OldHandset : engine::DeviceBackend {
    engine::DeviceHardware Hardware() const override { return {.memoryMb = 999, .isHandheld = true}; }
};

struct Overlay : test::EngineTest {
    Overlay() : EngineTest(test::DevelopmentBuild) {
        RegisterFoundationTypes();
        Spawn(R"({"components": {"CustomGUI": {"clicksRectMaxRelativePosition": [0.5, 0.5]}}})");
        CustomGUI::OnDebugGUI.Subscribe([this] { wasDrawn = true; });
    }

    // Two frames let queued input take effect, then the flag is cleared so that just the last
    // frame's drawing counts.
    bool IsShown() {
        Step(2);
        wasDrawn = false;
        Step();
        return wasDrawn;
    }

    void Tap(int times, engine::Vector2 place = {10, 10}) {
        for (int i = 0; i < times; ++i) {
            Input::Current().QueueDown(place);
            Input::Current().QueueUp(place);
            Step(2);
        }
    }

    bool wasDrawn = false;
};

TEST_F(Overlay, FiveQuickTapsInTheRegionOrARightClickToggleIt) {
    // Five taps outside the region do nothing. Of the next five, the last comes after a pause, so
    // they do not add up either.
    Tap(5, {500, 900});
    Tap(4);
    Pass(2);
    Tap(1);
    EXPECT_FALSE(IsShown());
    Tap(5);
    EXPECT_TRUE(IsShown());
    Input::Current().QueueKeyDown(engine::Key::RightMouseButton);
    EXPECT_FALSE(IsShown());
}

TEST_F(Overlay, FourFingersOnAHandsetToggleItOnceEachTime) {
    // Static, so that the pointer given to the device stays valid after the test body.
    static OldHandset handset;
    EXPECT_EQ(DeviceInfo::CurrentClass(), DeviceInfo::PerformanceClass::High);
    engine::Device::Current().SetBackend(&handset);
    EXPECT_EQ(DeviceInfo::CurrentClass(), DeviceInfo::PerformanceClass::TooLow);
    for (const bool expected : {true, false}) {
        for (int finger = 0; finger < 4; ++finger) {
            Input::Current().QueueDown({500, 900}, finger);
        }
        EXPECT_EQ(IsShown(), expected);
        // The fingers are still down, and holding them must not toggle the overlay again.
        EXPECT_EQ(IsShown(), expected);
        // Ends the touches so that the next round counts as a new one.
        Input::Current().QueueCancel();
        Step();
    }
}

using OverlayInRelease = test::EngineTest;

TEST_F(OverlayInRelease, RemovesItself) {
    const engine::Ref overlay = CustomGUI::Instance();
    Step();
    EXPECT_FALSE(overlay);
}

}  // namespace
}  // namespace foundation
