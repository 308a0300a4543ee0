/*
 * Plays through the upgrade room as a user would: set a balance, enter, tap a "Buy" or "Watch"
 * control, let time pass, then compare the money and the saved levels. Helpers find the controls
 * by name prefix and add up the levels, so most cases do not depend on which group is on offer.
 * Other cases call the recount, the coin handler or the upgrade event directly to reach states
 * that taps would reach slowly. A second fixture loads damaged settings or scenes and expects an
 * asset error with a telling message.
 */
#include "engine/render/camera.h"
#include "game/screens/economy/coin.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/economy/upgrade_button_controller.h"
#include "game/screens/economy/upgrade_controller.h"
#include "sdk/ads/hub/bfvl.h"
#include "support/screens_test.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class UpgradesTest : public test::ScreensTest {
protected:
    /// The first control on offer whose name starts so; empty when there is none.
    static std::string Offer(std::string_view prefix) {
        for (const engine::ReachableControl& control : engine::Interface::ReachableControls()) {
            if (control.name.starts_with(prefix)) {
                return control.name;
            }
        }
        return {};
    }

    // Sums the saved levels of all groups. Five groups at level 3 give 15, the figure for a
    // finished room.
    static int StepsBought() {
        int steps = 0;
        for (const UpgradeType type : kUpgradeTypes) {
            steps += SavedLevel(type);
        }
        return steps;
    }

    /// The controls of the upgrade buttons, in the order in which the groups are refreshed.
    static constexpr std::array kGroupNames = {"Tables", "Floor", "RelaxPlace", "Cupboard", "Light"};

    // The balance is set before the room opens, so the buttons are first drawn for that amount.
    // The wait lets the room settle before a test looks for controls.
    void EnterRoomWith(int money) {
        Progress().SetMoney(money);
        Tap("Upgrades");
        Pass(2.0);
    }
};

TEST_F(UpgradesTest, AButtonThatTheBalanceNoLongerCoversBuysNothing) {
    EnterRoomWith(1000);
    Tap(Offer("Buy"));
    // This is one short of the cheapest step, which costs 100. The balance falls after the tap, so
    // having been affordable when offered must not be enough.
    Progress().SetMoney(99);
    Pass(2.0);
    EXPECT_EQ(Progress().Money(), 99);
    EXPECT_EQ(StepsBought(), 0);
}

TEST_F(UpgradesTest, AButtonOfAGroupThatIsCompleteBuysNothing) {
    EnterRoomWith(1000);
    // The levels are saved behind the back of the room, with no recount, so the buttons drawn on
    // entry are still there to be tapped.
    for (const UpgradeType type : kUpgradeTypes) {
        SaveLevel(type, 3);
    }
    Tap(Offer("Buy"));
    Pass(2.0);
    Tap(Offer("Watch"));
    Pass(10.0);
    EXPECT_EQ(Progress().Money(), 1000);
    // Five groups at 3 steps each were saved above, so 15 means that neither tap added a step.
    EXPECT_EQ(StepsBought(), 15);
}

TEST_F(UpgradesTest, APurchaseIsChargedOnceAtItsPriceEvenIfTheRoomIsLeftAtOnce) {
    EnterRoomWith(1000);
    const std::string offer = Offer("Buy");
    // The price is read before the tap, since a purchase can change what the button offers. Its
    // component sits on the parent of the tapped control.
    const int price = Find(offer).Parent()->Require<UpgradeButtonController>().Price;
    Tap(offer, 2);
    Tap("Back");
    AwaitControl("Start");
    Pass(1.0);
    // Leaving must neither lose the purchase nor repeat it: one price is gone and one step is
    // saved.
    EXPECT_EQ(Progress().Money(), 1000 - price);
    EXPECT_EQ(StepsBought(), 1);
}

TEST_F(UpgradesTest, OnlyAWatchedVideoUpgradesAndTheOfferThenMovesOn) {
    EnterRoomWith(0);
    const std::string offer = Offer("Watch");
    // With no money, a step can only come from a video. The skipped one must leave the same offer
    // in place, because it is tapped again below.
    phone.SetAdMode(desktop::AdMode::Skip);
    Tap(offer);
    Pass(10.0);
    EXPECT_EQ(StepsBought(), 0);

    phone.SetAdMode(desktop::AdMode::Watch);
    Tap(offer);
    Pass(12.0);
    EXPECT_EQ(StepsBought(), 1);
    // The helper returns an empty name when nothing is on offer, so that is ruled out along with
    // the old offer.
    EXPECT_THAT(Offer("Watch"), ::testing::Not(::testing::AnyOf(offer, "")));
}

TEST_F(UpgradesTest, ARipeCoinRaisesTheBadgeAndPaysOnceInTheRoom) {
    // Just over three minutes pass outside the room, and the badge must be up before the room is
    // entered.
    Pass(181.0);
    EXPECT_NE(engine::Scene::FindObject("Badge"), nullptr);
    EnterRoomWith(0);
    const Coin& coin = Find("Coin0").Require<Coin>();
    // Kept from before the touch, as the coin is no longer ripe afterwards. Starting from a
    // balance of 0, the final balance must equal it.
    const int income = coin.Income();
    // The coin is an object in the scene, not an interface control, so its world position is
    // turned into a screen point to touch.
    Touch(engine::Camera::Main()->WorldToScreenPoint(coin.GetTransform().Position()), 2);
    Pass(2.0);
    EXPECT_THAT(income, ::testing::AllOf(::testing::Ge(10), ::testing::Le(20)));
    EXPECT_EQ(Progress().Money(), income);
    EXPECT_FALSE(coin.IsRipe());
}

TEST_F(UpgradesTest, WithoutVideoRewardsTheOtherButtonsStayPutWhileAPurchaseDrawsTheOffersAnew) {
    sdk::BFVL::AbTestData()->upgradeRewardSettings = std::nullopt;
    EnterRoomWith(100000);
    for (int purchase = 0; purchase < 3; ++purchase) {
        const std::string bought = Offer("Buy");
        Tap(bought);
        std::set<std::string> hidden;
        // Each frame is inspected before the next step, so even a button that is gone for a single
        // frame is caught. The set names each such button once.
        for (int frame = 0; frame < 300; Step(), ++frame) {
            for (const char* group : kGroupNames) {
                const std::string offer = std::string("Buy") + group;
                // The button just bought at is left out, since only the others have to stay put.
                if (offer != bought && !PointOf(offer)) {
                    hidden.insert(offer);
                }
            }
        }
        EXPECT_THAT(hidden, ::testing::IsEmpty()) << "after buying at " << bought;
        EXPECT_EQ(StepsBought(), purchase + 1);
    }
}

TEST_F(UpgradesTest, TheVideoGoesToTheDrawnGroupAndNotTwiceInARowWhileThereIsAChoice) {
    EnterRoomWith(0);
    for (const int complete : {0, 3, 4}) {
        std::vector<std::string> upgradable;
        for (std::size_t group = 0; group < kUpgradeTypes.size(); ++group) {
            // The first `complete` groups are filled and the rest emptied, which leaves 5, 2 and
            // then 1 to choose from.
            SaveLevel(kUpgradeTypes[group], static_cast<int>(group) < complete ? 3 : 0);
            if (static_cast<int>(group) >= complete) {
                upgradable.push_back(std::string("Watch") + kGroupNames[group]);
            }
        }
        // No draw is negative, so the first draw of each round cannot count as a repeat.
        int previous = -1;
        for (int recount = 0; recount < 12; ++recount) {
            Screens().RecountUpgradesState();
            const int draw = UpgradeButtonController::RandomVideoUpgrade;
            // The draw is an index among the unfinished groups only: with three complete, 0 is
            // Cupboard and 1 is Light. It has to be in range before it is used as an index below.
            ASSERT_THAT(draw, ::testing::AllOf(::testing::Ge(0), ::testing::Lt(std::ssize(upgradable))));
            if (upgradable.size() > 1) {
                EXPECT_NE(draw, previous) << complete << " groups complete";
            }
            previous = draw;
            Pass(1.5);
            EXPECT_EQ(Offer("Watch"), upgradable[static_cast<std::size_t>(draw)]) << complete << " groups complete";
        }
    }
}

TEST_F(UpgradesTest, TheBadgeIsRaisedAnewOnlyWhenMoreUpgradesAreAffordableThanEverBefore) {
    // The cheapest steps cost 100, 150, 200, 250 and 300.
    const struct {
        // New records are set at 210, 260 and 1000. Neither 160 nor the second 210 beats the
        // first, and dropping to 0 does not clear the record, so the second 260 stays quiet.
        int money;
        bool isBadgeRaisedAnew;
    } recounts[] = {{210, true}, {160, false}, {210, false}, {260, true}, {0, false}, {260, false}, {1000, true}};
    for (const auto& recount : recounts) {
        Progress().SetMoney(recount.money);
        // The flag is set beforehand, so finding it cleared shows that this recount raised the
        // badge.
        Progress().SetUserNotifiedUpgrade(true);
        UpgradeButtonController::RecountUpgrades();
        EXPECT_EQ(Progress().UserNotifiedUpgrade(), !recount.isBadgeRaisedAnew) << recount.money;
    }
}

TEST_F(UpgradesTest, BurstsBeyondThePoolAllPayAndTheBalanceStopsAtItsLargestValue) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Five bursts of 100 add 500. In the second case they would pass the largest int during the
    // second burst, and the balance must stay there instead of wrapping.
    for (const auto [before, after] : {std::pair{0, 500}, {kLargest - 150, kLargest}}) {
        Progress().SetMoney(before);
        for (int burst = 0; burst < 5; ++burst) {
            Coins_Handler::Instance->AddMoney(100, 10);
        }
        Pass(3.0);
        EXPECT_EQ(Progress().Money(), after);
        // The label has to end on the same figure as the stored balance.
        EXPECT_EQ(TextOf("Amount"), std::to_string(after));
    }
}

TEST_F(UpgradesTest, APieceBeingReplacedIsNeverDrawnWhileItIsFlat) {
    // Flattened, a piece would lie in the plane of the floor (or the ceiling) and fight it for depth.
    EnterRoomWith(0);
    const engine::SceneObject& room = engine::Ref(engine::Scene::FindFirst<UpgradeController>())->Owner();
    for (const auto [type, group] : {std::pair{UpgradeType::Tables, "Tables"},
                                     {UpgradeType::RelaxPlace, "RelaxPlace"},
                                     {UpgradeType::Cupboard, "Cupboard"},
                                     {UpgradeType::Light, "Light"}}) {
        const engine::SceneObject& piece = *engine::Ref(room.Find(std::string(group) + "/Root"));
        bool isOver = false;
        int flatFrames = 0;
        int flatFramesDrawn = 0;
        // Raising the event directly replaces the piece without a purchase; the callback tells
        // when the change is over.
        UIManager::OnUpgrade.Raise(type, [&] { isOver = true; });
        // The frame limit keeps a callback that never comes from hanging the test; the assertion
        // after the loop reports it.
        for (int frame = 0; frame < 120 && !isOver; ++frame) {
            Step();
            const engine::Vector3 scale = piece.GetTransform().LocalScale();
            // One axis near zero is enough to make the piece flat, so the smallest of the three is
            // compared.
            if (std::min({scale.x, scale.y, scale.z}) < 0.01f) {
                ++flatFrames;
                flatFramesDrawn += piece.IsActiveInHierarchy() ? 1 : 0;
            }
        }
        ASSERT_TRUE(isOver) << group;
        // Without at least one flat frame, the zero expected next would prove nothing.
        EXPECT_GT(flatFrames, 0) << group;
        EXPECT_EQ(flatFramesDrawn, 0) << group;
        EXPECT_TRUE(engine::Ref(piece.Find("Level1"))->IsActiveInHierarchy()) << group;
        EXPECT_EQ(piece.GetTransform().LocalScale(), engine::Vector3(1.0f)) << group;
    }
}

class RoomDataTest : public test::PhoneTest {
protected:
    RoomDataTest() { RegisterGameTypes(); }

    // The other four lists are valid, so only the list for Light can cause a refusal. It is pasted
    // inside a JSON string, so it must not contain quotes.
    void OverrideLightPrices(const std::string& list) {
        OverrideSettings("UpgradeSettings", R"({"prices": {"Tables": "1,2,3", "FloorAndWalls": "1,2,3",
            "RelaxPlace": "1,2,3", "Cupboard": "1,2,3", "Light": ")" +
                                                list + "\"}}");
    }

    // Loading must throw an asset error, and its text must contain `message`; an exception of
    // another type fails too.
    void ExpectRefusal(const std::string& message) {
        EXPECT_THAT([&] { App().LoadAllContent(); }, ThrowsMessage<engine::AssetError>(HasSubstr(message)));
    }
};

TEST_F(RoomDataTest, APriceListThatIsNotNumericStopsTheStart) {
    OverrideLightPrices("1,two,3");
    ExpectRefusal("\"two\" in the prices of Light");
}

TEST_F(RoomDataTest, APriceListThatIsTooShortStopsTheStart) {
    OverrideLightPrices("1,2");
    ExpectRefusal("Light needs 3 prices");
}

// A single colour is given where four steps need one each, and spawning the scene itself must
// throw.
TEST_F(RoomDataTest, AColourListThatMissesAStepIsRefused) {
    EXPECT_THAT(
        [&] {
            Spawn(R"({"template": "scenes/game.json",
                      "edit": {"#ToolsPopup": {"components": {"ToolsPopupController": {"_bgColors": ["#FFFFFF"]}}}}})");
        },
        ThrowsMessage<engine::AssetError>(HasSubstr("do not cover the 4 steps")));
}

TEST_F(RoomDataTest, AJewelWithoutAPictureIsRefused) {
    EXPECT_THAT(
        [&] {
            Spawn(R"({"template": "scenes/game.json", "edit": {"#JewelryPopup": {"components": {
                      "JewelryPopupController": {"_jewelrySprites": ["textures/jewels/jewel_0.png"]}}}}})");
        },
        ThrowsMessage<engine::AssetError>(HasSubstr("a picture for each")));
}

}  // namespace
}  // namespace game
