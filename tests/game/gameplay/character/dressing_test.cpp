/*
 * Restarts a level many times and checks that what each client wears agrees with the stages of the
 * level and with her other features. Meet opens the game with overridden settings, restarts it
 * once for each client and collects a snapshot from Look. Look gathers its facts from the scene,
 * the log and the loaded materials. The draws are random, so the tests meet many clients and also
 * require that the interesting case has come up at least once.
 */
#include <charconv>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/gameplay/character/jewels_controller.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/brows_controller.h"
#include "game/gameplay/tools/makeup_layer_controller.h"
#include "game/gameplay/tools/makeup_picker.h"
#include "support/screens_test.h"

namespace game {
namespace {

/// The wardrobe's outfits that cover the brows.
constexpr std::array kBrowCoveringOutfits = {"SpaRobe", "WinterKnit"};

/// Clients of one kind, one after another, on a level of the given stages.
class Dressing : public test::ScreensTest {
protected:
    // A snapshot by value, so it stays usable after the next restart has replaced the client it
    // describes.
    struct Client {
        bool areBrowsCovered = false;
        /// As logged; -1 when the client has none.
        int jewel = -1;
        int fantasticFace = -1;
        // The position of the current brows among their siblings, or -1 if they are not found
        // there.
        int browPreset = -1;
        std::string faceTexture;
        std::string frontPimples;
        std::string backPimples;
    };

    // Left empty because the settings must be overridden before the game starts; Open calls the
    // base version once that is done.
    void SetUp() override {}

    /// Starts the game with every level of these stages and every client of this kind.
    void Open(const std::string& stages, const std::string& charType) {
        // One day that allows a single kind of client, for example {"charTypes": ["Regular"]}. It
        // is repeated five times below because the settings are refused with fewer than five day
        // types.
        const std::string day = R"({"charTypes": [")" + charType + "\"]}";
        OverrideSettings("LevelsSettings", R"({"levelsData": [{"makeUpType": )" + stages + R"(}], "daysSettings": [)" +
                                               day + "," + day + "," + day + "," + day + "," + day + "]}");
        ScreensTest::SetUp();
    }

    /// Brings that many new clients in, one after another, as a restart of the level does.
    std::vector<Client> Meet(const std::string& stages, const std::string& charType, std::size_t clients) {
        Open(stages, charType);
        std::vector<Client> met;
        while (met.size() < clients) {
            // Restarts before looking, so the client who came in with Open is not among those
            // returned, and each entry belongs to a restart of its own.
            MainGameManager::Instance()->RestartLevel();
            Step(2);
            met.push_back(Look());
        }
        return met;
    }

private:
    Client Look() {
        Client client;
        client.areBrowsCovered = std::ranges::any_of(
            kBrowCoveringOutfits, [](const char* outfit) { return engine::Scene::FindObject(outfit) != nullptr; });
        // The log may hold lines of earlier clients too, which is why NumberAfter lets later lines
        // win.
        const std::vector<std::string> log = LogLines();
        client.jewel = NumberAfter(log, "[MGM] Jewelry index: ");
        client.fantasticFace = NumberAfter(log, "[OutfitChanger] fantastic set # ");
        const engine::SceneObject& presets = *BrowsChanger::BrowsController->Owner().Parent();
        for (int i = 0; i < presets.ChildCount(); ++i) {
            // Compares addresses, not names, so that presets with equal names could not be
            // confused.
            if (&presets.Child(i) == &BrowsChanger::BrowsController->Owner()) {
                client.browPreset = i;
            }
        }
        // Relies on a load by path giving the same material that the game has dressed, so that the
        // texture name is the current one.
        const auto textureOf = [](const std::string& material) {
            return engine::Assets::Load<engine::Material>(material)->GetTexture()->Name();
        };
        client.faceTexture = textureOf("materials/face.json");
        client.frontPimples = textureOf("materials/pimple_top.json");
        client.backPimples = textureOf("materials/pimple_bottom.json");
        return client;
    }

    /// The number after the last log line that starts so, or -1.
    static int NumberAfter(const std::vector<std::string>& log, std::string_view prefix) {
        int number = -1;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) {
                // Reads digits up to the first other character and leaves the number as it was if
                // there are none. It does not skip blanks, so a prefix must include its last
                // space: "[MGM] Jewelry index: 3" gives 3.
                std::from_chars(line.data() + prefix.size(), line.data() + line.size(), number);
            }
        }
        return number;
    }
};

TEST_F(Dressing, ALevelWithTheTrimmerNeverCoversTheBrows) {
    for (const Client& client : Meet(R"(["Lipstick", "Cutter"])", "WithJewelry", 40)) {
        EXPECT_FALSE(client.areBrowsCovered);
    }
}

TEST_F(Dressing, AClientWhoseBrowsAreCoveredIsOfferedNoEarrings) {
    int covered = 0;
    int earrings = 0;
    for (const Client& client : Meet(R"(["Lipstick"])", "WithJewelry", 40)) {
        // A client without a logged jewel would be -1 here, and the question about earrings would
        // mean nothing.
        ASSERT_GE(client.jewel, 0);
        // Asked after all the clients have been met, so the answer rests on the logged index and
        // not on who is in the room now.
        const bool hasEarrings = MainGameManager::Instance()->jewelsController->Contains(client.jewel);
        covered += client.areBrowsCovered ? 1 : 0;
        earrings += hasEarrings ? 1 : 0;
        EXPECT_FALSE(client.areBrowsCovered && hasEarrings) << "jewel " << client.jewel;
    }
    // Without the trimmer the covering outfits come, and the other clients may have earrings.
    EXPECT_GT(covered, 0);
    EXPECT_GT(earrings, 0);
}

TEST_F(Dressing, OnlyTheFifthFantasticFaceInsistsOnTheFirstBrowShape) {
    // A set, so its size counts the different shapes and not the clients.
    std::set<int> otherPresets;
    bool hasMetTheFifth = false;
    for (const Client& client : Meet(R"(["Cutter"])", "Fantastic", 14)) {
        ASSERT_GE(client.fantasticFace, 0);
        if (client.fantasticFace == 5) {
            hasMetTheFifth = true;
            EXPECT_EQ(client.browPreset, 0);
        } else {
            otherPresets.insert(client.browPreset);
        }
    }
    EXPECT_TRUE(hasMetTheFifth);
    // More than one shape among the others shows that the first shape is a demand of the fifth
    // face, and not simply what everyone gets.
    EXPECT_GT(otherPresets.size(), 1U);
}

TEST_F(Dressing, TheDarkSkinGetsItsOwnPimplesAfterTheOutfitHasChosenItsPimples) {
    const MakeupPicker& picker = *engine::Assets::LoadSettings<MakeupLayerController>()->makeupPicker;
    bool hasMetDarkSkin = false;
    // Asks for two clients for each face in the picker, which gives the dark one its chance to
    // appear; the last check fails if it did not.
    for (const Client& client : Meet(R"(["PimpleEraser", "PimpleCleaner"])", "Regular", 2 * picker.faces.size())) {
        const bool isDark =
            client.faceTexture == picker.faces.at(static_cast<std::size_t>(picker.afroSkinIndex))->Name();
        hasMetDarkSkin |= isDark;
        EXPECT_EQ(client.frontPimples, isDark ? "dark_top" : "default_top") << client.faceTexture;
        EXPECT_EQ(client.backPimples, isDark ? "dark_bottom" : "default_bottom") << client.faceTexture;
    }
    EXPECT_TRUE(hasMetDarkSkin);
}

TEST_F(Dressing, AnOutfitThatHidesTheLashesTurnsThemTransparentAndKeepsTheirColour) {
    Open(R"(["Lipstick"])", "Regular");
    OutiftChanger& wardrobe = *MainGameManager::Instance()->outfitChanger;
    const auto lashes = engine::Assets::Load<engine::Material>("materials/lashes.json");
    // The client who came in with Open may already have hidden lashes, so alpha is put back to 1
    // to get the colour that each step is measured against.
    const engine::Color colour = lashes->GetColor().WithAlpha(1.0f);
    // Set 5 is the spa robe, which hides them; sets 0 and 6 do not.
    for (const auto [set, alpha] : {std::pair{5, 0.0f}, {0, 1.0f}, {5, 0.0f}, {6, 1.0f}}) {
        wardrobe.UpdateToRegularOutfit(set);
        // Compares the whole colour: only alpha may move, and going back to set 5 after set 0
        // shows that hiding also works a second time.
        EXPECT_EQ(lashes->GetColor(), colour.WithAlpha(alpha)) << "set " << set;
    }
}

}  // namespace
}  // namespace game
