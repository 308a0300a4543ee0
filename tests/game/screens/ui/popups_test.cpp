/*
 * Plays through the popups, the menu and the debug panel by touch, mostly to show that hasty,
 * repeated or late input has no second effect. Tap() presses a control by its name, while Touch()
 * presses a bare point. Tests therefore fetch a point with AwaitControl() while a control is up,
 * and touch it again once it should no longer react. PointOf() gives nothing for a control that
 * cannot be pressed at the moment.
 */
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/ui/popups/jewelry_popup_controller.h"
#include "support/screens_test.h"

namespace game {
namespace {

using PopupsTest = test::ScreensTest;

// Goes depth first through everything below `object` and returns the first match. The object
// itself is not compared, and null means that no descendant has the name.
const engine::SceneObject* Search(const engine::SceneObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        const engine::SceneObject* found = child->Name() == name ? child.get() : Search(*child, name);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

const engine::SceneObject& Below(const engine::SceneObject& object, std::string_view name) {
    return *engine::Ref(Search(object, name));
}

TEST_F(PopupsTest, ASecondDoneWhileTheAdIsComingSkipsNoStage) {
    Progress().SetCurrentLevel(9);
    MainGameManager::Instance()->RestartLevel();
    Pass(8.0);
    Tap("Start");
    Pass(2.0);
    int stagesBegun = 0;
    // Subscribed once the level is running, so the stage that opens it is not counted.
    MainGameManager::OnNextStage.Subscribe([&](int) { ++stagesBegun; });

    Screens().SetDoneButton(true, false);
    Tap("Done", 4);
    Pass(10.0);
    EXPECT_EQ(stagesBegun, 1);
}

TEST_F(PopupsTest, TheJewelryOfferIsAnsweredOnceAndItsDeclineComesLate) {
    int answers = 0;
    Screens().ShowJewelryPopup(0);
    for (engine::Event<>* outcome : {&JewelryPopupController::OnVideoViewed, &JewelryPopupController::OnSkipPressed}) {
        // Takes the game's own handlers off, so an answer is counted and has no other consequence.
        // Both outcomes share one counter: a decline followed by an accept would make 2.
        outcome->Clear();
        outcome->Subscribe([&] { ++answers; });
    }
    Pass(1.0);
    EXPECT_FALSE(PointOf("DeclineJewelry"));

    // Fetched before the decline, because afterwards the button may be gone and could not be found
    // by name.
    const engine::Vector2 accept = AwaitControl("WatchForJewelry");
    Tap("DeclineJewelry", 2);
    Touch(accept);
    Pass(10.0);
    EXPECT_EQ(answers, 1);
}

TEST_F(PopupsTest, OnlyFourStarsOrMoreLeadToTheStore) {
    // Three stars go first: the address opened for four would otherwise still be the last one when
    // three are checked.
    for (const auto [star, opensStore] : {std::pair{"Star3", false}, {"Star4", true}}) {
        Screens().rateUsPopup->SetActive(true);
        EXPECT_FALSE(PointOf("Rate"));
        Tap(star);
        Tap("Rate");
        Pass(1.0);
        EXPECT_EQ(!phone.LastOpenedUrl().empty(), opensStore);
        EXPECT_FALSE(Screens().rateUsPopup->IsActiveSelf());
    }
}

TEST_F(PopupsTest, SettingsTakeAllInputFlipTheirSwitchesAndExplainAMissingNetwork) {
    // Looks below the popup only, and returns the sprite now shown on the button's face.
    const auto face = [](std::string_view button) {
        return Below(Find("SettingsPopup"), button).Find("Face")->Require<engine::Image>().ShownSprite();
    };
    Tap("Settings");
    Tap("Music");
    Tap("Notifications");
    EXPECT_FALSE(PointOf("Start"));
    EXPECT_FALSE(Progress().MusicEnabled() || Progress().NotificationsEnabledByUser());
    // Sound is never tapped here, so its face serves as the picture of a switch that is on.
    EXPECT_NE(face("Music"), face("Sound")) << "a switch that is off looks off";
    Tap("Music");
    EXPECT_EQ(face("Music"), face("Sound"));
    Tap("Music");

    phone.SetNetwork(false);
    Tap("Terms");
    EXPECT_EQ(TextOf("Caption"), "No internet connection");
    Tap("CloseInfo");
    Tap("CloseSettings");
    AwaitControl("Start");
}

TEST_F(PopupsTest, TheMenuIsDeadOnceStartIsPressed) {
    // The point is kept from before Start is pressed, so the touch lands where Upgrades was.
    const engine::Vector2 upgrades = AwaitControl("Upgrades");
    Tap("Start");
    Touch(upgrades);
    EXPECT_FALSE(Screens().IsUpgradeScreenActive);
}

TEST_F(PopupsTest, APlayersBuildHasNoDebugTools) {
    Touch({530, 950}, 3);
    EXPECT_EQ(engine::Scene::FindObject("DebugTools"), nullptr);
}

class DebugPanelTest : public test::ScreensTest {
protected:
    // Same screens as the other tests, but in a development build, where the debug tools exist.
    DebugPanelTest() : ScreensTest(test::DevelopmentBuild) {}
};

TEST_F(DebugPanelTest, ItOpensOnlyFromItsCornerAndScrollsToItsLastButton) {
    Touch({270, 500}, 3);
    EXPECT_FALSE(PointOf("CloseDebug"));
    Touch({530, 950}, 3);
    // One below the largest int, so that adding money must stop at the limit instead of
    // overflowing to a negative sum.
    Progress().SetMoney(std::numeric_limits<int>::max() - 1);
    Tap("AddMoney");
    EXPECT_EQ(Progress().Money(), std::numeric_limits<int>::max());

    EXPECT_FALSE(PointOf("ResetProgress"));
    // Drags a finger up the panel in 30 moves, from y = 50 to 920, with a frame after each so that
    // the scrolling can follow.
    engine::Input::Current().QueueDown({10, 50});
    for (float y = 50; y < 950; y += 30) {
        engine::Input::Current().QueueMove({10, y});
        Step();
    }
    // Ends the drag without a release, so no button under the finger is clicked.
    engine::Input::Current().QueueCancel();
    Pass(1.0);
    Tap("ResetProgress");
    EXPECT_EQ(Progress().Money(), 0);
}

}  // namespace
}  // namespace game
