/*
 * Drives the game through its interface, as a player's finger would. `SetUp` loads the first scene
 * and waits for the "Start" control; from then on `Tap` runs frames until a control can be
 * reached, and touches the point where it is.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/game_types.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"
#include "support/phone_test.h"

namespace test {

/// The real game on its main menu, with the first client seated.
class ScreensTest : public PhoneTest {
protected:
    using PhoneTest::PhoneTest;

    void SetUp() override {
        game::RegisterGameTypes();
        App().LoadFirstScene();
        AwaitControl("Start");
        Pass(0.5);
    }

    static game::UIManager& Screens() { return *game::UIManager::Instance; }

    /// An active object.
    static engine::SceneObject& Find(std::string_view name) { return *engine::Ref(engine::Scene::FindObject(name)); }
    static const std::string& TextOf(std::string_view name) { return Find(name).Require<engine::Text>().GetText(); }

    // None while the control is missing or out of reach. Names are compared whole, and the first
    // match wins.
    static std::optional<engine::Vector2> PointOf(std::string_view control) {
        const auto controls = engine::Interface::ReachableControls();
        const auto found = std::ranges::find(controls, control, &engine::ReachableControl::name);
        return found != controls.end() ? std::optional(found->point) : std::nullopt;
    }

    /// Accepts any native dialog on the way.
    engine::Vector2 AwaitControl(std::string_view control) {
        for (int frame = 0; !PointOf(control); ++frame) {
            // About a minute of virtual time, after which a control that never comes fails the
            // test instead of hanging it.
            if (frame > 60 * 60) {
                throw engine::Error("Never offered: " + std::string(control));
            }
            if (const desktop::Dialog* dialog = phone.OpenDialog()) {
                phone.PressDialogButton(dialog->buttons.at(0).label.value_or(""));
            }
            Step();
        }
        return *PointOf(control);
    }

    // Two frames follow each touch, so three touches take 6 frames, or 0.1 seconds of virtual
    // time.
    void Touch(engine::Vector2 point, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine::Input::Current().QueueDown(point);
            engine::Input::Current().QueueUp(point);
            Step(2);
        }
    }

    // The point is looked up once, so repeated touches land there even if the control moves or
    // goes away.
    void Tap(std::string_view control, int times = 1) { Touch(AwaitControl(control), times); }
};

}  // namespace test
