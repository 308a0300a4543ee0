/*
 * Checks single pieces of the interface, spawned from a template or from inline JSON without the
 * rest of the game's screens. Each test spawns its objects, lets time pass and reads the state
 * back, so the types must be registered first, which the fixture does.
 */
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "game/screens/ui/btn_scale_script.h"
#include "support/engine_test.h"

namespace game {
namespace {

class ScreenPartsTest : public test::EngineTest {
protected:
    ScreenPartsTest() { RegisterGameTypes(); }

    BtnScaleScript& SpawnButton() {
        return Spawn(R"({"template": "templates/screens/parts/button.json"})").Require<BtnScaleScript>();
    }
};

TEST_F(ScreenPartsTest, HidingAButtonTwiceRunsEachCallbackOnceAndForcingEndsItAtOnce) {
    BtnScaleScript& button = SpawnButton();
    int callbacks = 0;
    button.Disappear([&] { ++callbacks; });
    // Hiding takes time: the button is still active after 0.1 seconds but already refuses clicks.
    Pass(0.1);
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(button.Owner().Require<engine::Button>().IsInteractable());

    // The forced call ends the running one too, so both callbacks are due at once. The second that
    // follows shows that neither runs again.
    button.Disappear([&] { ++callbacks; }, true);
    EXPECT_FALSE(button.IsActive());
    Pass(1.0);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ScreenPartsTest, AButtonHiddenUnderTheFingerComesBackWholeAndClickable) {
    BtnScaleScript& button = SpawnButton();
    const engine::Transform& face = button.Owner().Find("Face")->GetTransform();
    button.OnPointerDown();
    Pass(0.3);
    button.OnPointerUp();
    button.Disappear();
    Pass(1.0);
    // Hiding interrupts the face's return from the pressed size, so it stays shrunk until Appear()
    // restores it.
    EXPECT_LT(face.LocalScale().x, 1.0f);

    button.Appear();
    Pass(0.5);
    EXPECT_EQ(face.Scale().x, 1.0f);
    EXPECT_TRUE(button.Owner().Require<engine::Button>().IsInteractable());
}

TEST_F(ScreenPartsTest, OnlyAVeryTallScreenLiftsThePanelsAndMovesTheMarkedObjects) {
    // At 1080 by 2340 the bottom of the panel rises by 110. The gear lies 100 below the top and
    // its own offset adds 70, which makes 170, so the panel's top edge has not moved.
    for (const auto [height, bottom, fromTop] : {std::tuple{1920, 0.0f, 100.0f}, {2340, 110.0f, 170.0f}}) {
        engine::Screen::Current().Resize({1080, height});
        const engine::SceneObject& canvas = Spawn(R"({
            "components": {"Canvas": {}, "XFixer": {"_mainPanel": "Menu", "_gameplayPanel": "Menu"}},
            "children": [{"name": "Menu", "components": {"RectTransform": {"anchor": "Stretch"}}, "children": [
                {"name": "Gear", "position": [0, -100, 0],
                 "components": {"RectTransform": {"anchor": "Top"}, "iPhoneXAutoMove": {"_offset": [0, -70, 0]}}}]}]})");
        Step();
        EXPECT_EQ(canvas.Find("Menu")->Require<engine::RectTransform>().ScreenBounds().min.y, bottom);
        EXPECT_EQ(canvas.Find("Menu/Gear")->GetTransform().Position().y, static_cast<float>(height) - fromTop);
    }
}

TEST_F(ScreenPartsTest, ABillDriftsToItsTargetAndVanishes) {
    Spawn(R"({"position": [3, 0, 0], "components": {"target": {}, "SphereCollider": {"isTrigger": true}}})");
    // The Ref turns false once its object is destroyed, so it can be asked after the bill is gone.
    const engine::Ref bill = Spawn(R"({"components": {"SphereCollider": {}, "MoveDollars": {}}})");
    Pass(0.9);
    EXPECT_TRUE(bill);
    Pass(1.5);
    EXPECT_FALSE(bill);
}

}  // namespace
}  // namespace game
