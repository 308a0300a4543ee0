/*
 * Spawns a small upgrade room from JSON with two items already saved, then buys a third and a
 * fourth and checks what the room shows after each. The saved count decides which environments are
 * active, which background is drawn and which mesh the chair wears. It must be stored before the
 * spawn, because the first checks follow with no further call.
 */
#include "game/screens/economy/upgrade_room.h"

#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace game {
namespace {

class OlderUpgradeRoom : public test::EngineTest {
protected:
    OlderUpgradeRoom() { RegisterGameTypes(); }
};

TEST_F(OlderUpgradeRoom, ShowsTheLatestPiecesAndANewChairWithEveryThird) {
    engine::Preferences::SetInt("items", 2);
    const engine::SceneObject& room = Spawn(R"({
        "children": [
            {"name": "Background", "components": {"SpriteRenderer": {}}},
            {"name": "Stars", "components": {"SpriteRenderer": {}}},
            {"name": "Chair", "model": "models/tools/lipstick.glb"},
            {"name": "Chair0", "model": "models/room/coin.glb"},
            {"name": "Chair1", "model": "models/room/chair.glb"},
            {"name": "E0", "active": false}, {"name": "E1", "active": false},
            {"name": "E2", "active": false}, {"name": "E3", "active": false},
            {"name": "Button"}
        ],
        "components": {"UpgradeRoom": {
            "backgroundImage": "Background", "backgroundStars": "Stars",
            "upgradeBackGrounds": ["textures/ui/avatar.png", "textures/ui/badge.png", "textures/ui/bar_fill.png",
                                   "textures/ui/boot_emblem.png"],
            "chairTemplate": "Chair/Mesh", "chairsMeshes": ["Chair0/Mesh", "Chair1/Mesh"],
            "upgradeEnvironments": ["E0", "E1", "E2", "E3"], "upgradeLoopCount": 2}}})");
    // Joins the names of the active objects in a fixed order, so one string comparison also shows
    // that nothing else in the list is active.
    const auto active = [&] {
        std::string names;
        for (const char* name : {"Stars", "E0", "E1", "E2", "E3", "Button"}) {
            names += room.Find(name)->IsActiveSelf() ? name : "";
        }
        return names;
    };
    const auto background = [&] {
        return room.Find("Background")->Require<engine::SpriteRenderer>().GetSprite()->GetTexture()->Name();
    };
    const auto chairMesh = [&](const std::string& name) {
        return room.Find(name + "/Mesh")->Require<engine::MeshRenderer>().GetMesh();
    };
    // Two items with a loop count of 2 show E0 and E1, and background index 2. The chair was
    // spawned with the lipstick's mesh, so matching Chair0 proves that it was replaced.
    EXPECT_EQ(active(), "E0E1Button");
    EXPECT_EQ(background(), "bar_fill");
    EXPECT_EQ(chairMesh("Chair"), chairMesh("Chair0"));

    UpgradeRoom& upgrades = room.Require<UpgradeRoom>();
    engine::SceneObject& button = *room.Find("Button");
    upgrades.UpgradeItemsIncrease(button);
    upgrades.UpgradeOurRoom();
    // With three items the window of two slides on to E1 and E2, the background moves to index 3,
    // and the third item brings chair level 1.
    EXPECT_EQ(active(), "StarsE1E2Button");
    EXPECT_EQ(background(), "boot_emblem");
    EXPECT_EQ(chairMesh("Chair"), chairMesh("Chair1"));
    EXPECT_EQ(engine::Preferences::GetInt("chairLevel"), 1);

    // The fourth item reaches the end of the four environments, so the button that was passed in
    // is hidden.
    upgrades.UpgradeItemsIncrease(button);
    EXPECT_EQ(engine::Preferences::GetInt("items"), 4);
    EXPECT_FALSE(button.IsActiveSelf());
}

}  // namespace
}  // namespace game
