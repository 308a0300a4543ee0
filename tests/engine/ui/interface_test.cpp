/*
 * Feeds queued pointer events to a small canvas and checks which of them reach the game, which
 * click the button, and how elements are laid out. Events take effect only as frames are stepped,
 * so a test queues first, steps next and then looks at the state. The fixture's canvas and click
 * counter are shared by the helpers and are ready before the constructor subscribes to the button.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

constexpr Vector2 kCentre{270.0f, 480.0f};

class InterfaceTest : public test::EngineTest {
protected:
    InterfaceTest() {
        _canvas.Find("Play")->Require<Button>().clicked.Subscribe([this] { ++_clicks; });
    }

    void Stroke(Vector2 from, Vector2 to) {
        Input::Current().QueueDown(from);
        Input::Current().QueueUp(to);
        // A press and a release queued together are seen in successive frames, so a stroke needs
        // two steps.
        Step(2);
    }

    // Play has no position and so lies under kCentre. Caption covers the same box, yet taps must
    // still reach the button. Veil would block the whole screen and stays inactive until a test
    // wants that.
    SceneObject& _canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Play", "components": {"Image": {"size": [400, 200]}, "Button": {}}},
        {"name": "Caption", "components": {"Text": {"size": [400, 200], "text": "Play"}}},
        {"name": "Corner", "position": [-100, 100, 0], "components": {"Image": {"anchor": "BottomRight", "size": 80}}},
        {"name": "Veil", "active": false, "components": {"Image": {"anchor": "Stretch", "blocksInput": true}}}]})");
    int _clicks = 0;
};

TEST_F(InterfaceTest, ATapWithinOneFrameIsSeenGoingDownAndThenUp) {
    Input::Current().QueueDown(kCentre);
    Input::Current().QueueUp(kCentre);
    Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::IsPointerHeld());
    Step();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::IsPointerHeld());
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InterfaceTest, ASecondFingerNeitherMovesNorLiftsThePointer) {
    // The second argument tells fingers apart. The pointer follows finger 7, and nothing finger 8
    // does may change it.
    Input::Current().QueueDown(kCentre, 7);
    Input::Current().QueueDown({1, 1}, 8);
    Input::Current().QueueMove({2, 2}, 8);
    Input::Current().QueueUp({2, 2}, 8);
    Step(3);
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), kCentre);
}

TEST_F(InterfaceTest, OnlyAStrokeThatBeginsAndEndsOnAReachableButtonClicks) {
    // The strokes in this test each fail for a different reason: ending outside, beginning
    // outside, being cancelled, input switched off, and the veil. The count is compared once, at
    // the end, where 0 covers them all.
    Stroke(kCentre, {5, 5});
    Stroke({5, 5}, kCentre);

    Input::Current().QueueDown(kCentre);
    Input::Current().QueueCancel();
    Step(2);

    Interface::SetInputEnabled(false);
    Stroke(kCentre, kCentre);
    Interface::SetInputEnabled(true);
    EXPECT_THAT(Interface::ReachableControls(), ElementsAre(Field(&ReachableControl::point, kCentre)));

    _canvas.Find("Veil")->SetActive(true);
    Stroke(kCentre, kCentre);
    EXPECT_TRUE(Interface::ReachableControls().empty());
    EXPECT_EQ(_clicks, 0);
}

TEST_F(InterfaceTest, AModalCanvasEndsTheGamesStrokeAndTakesAllInput) {
    Input::Current().QueueDown(kCentre);
    Step();
    Spawn(R"({"components": {"Canvas": {"modal": true, "sortOrder": 9}}})");
    Step();
    // No release has been queued yet: the modal canvas alone ends the stroke, so the game is not
    // left with a pointer that stays held.
    EXPECT_TRUE(Input::PointerWentUp());

    Input::Current().QueueUp(kCentre);
    Input::Current().QueueDown(kCentre);
    Step(2);
    EXPECT_FALSE(Input::IsPointerHeld());
    Input::Current().QueueUp(kCentre);
    Step();
    EXPECT_EQ(_clicks, 0);
}

TEST_F(InterfaceTest, AnchorsFollowTheScreenAndKeepWhatMovedTheElement) {
    Transform& corner = _canvas.Find("Corner")->GetTransform();
    EXPECT_EQ(corner.Position(), Vector3(490, 50, 0));

    // The new place is 60 from the right edge of a screen 540 wide. Doubling the width doubles
    // both offsets, so x becomes 1080 - 120 = 960 and y becomes 100.
    corner.SetPosition({480, 50, 0});
    Screen::Current().Resize({1080, 2340});
    Step();
    EXPECT_EQ(corner.Position(), Vector3(960, 100, 0));
}

TEST_F(InterfaceTest, LongTextWrapsOrShrinksIntoItsBox) {
    Text& text = _canvas.Find("Caption")->Require<Text>();
    text.SetText("The quick brown fox jumps over");
    EXPECT_NEAR(text.Extent().x, 390.0f, 10.0f);
    EXPECT_LT(text.Extent().y, 48.0f);

    Text& wrapped = Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Caption", "components": {"Text": {
        "size": [400, 200], "text": "The quick brown fox jumps over", "wraps": true}}}]})")
                        .Find("Caption")
                        ->Require<Text>();
    // Without wrapping the text shrank to a line lower than 48. With wrapping it keeps within the
    // width by growing taller, to 48 * 2.25 = 108.
    EXPECT_LE(wrapped.Extent().x, 400.0f);
    EXPECT_EQ(wrapped.Extent().y, 48.0f * 2.25f);
}

}  // namespace
}  // namespace engine
