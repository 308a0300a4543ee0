/*
 * Checks the shipped level design against its own rules, and checks that settings and client
 * templates which break a rule are refused as they load. The refusal tests run through tables:
 * each row overrides one piece of data and names a part of the message expected in the
 * engine::AssetError. The progress test replaces the introductions with two known ones, so that
 * its numbers can be worked out by hand.
 */
#include "engine/render/bitmap.h"
#include "game/game_types.h"
#include "game/gameplay/flow/levels_settings.h"
#include "game/gameplay/tools/makeup_picker.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using LevelDesign = test::EngineTest;

TEST_F(LevelDesign, NoShippedLevelUsesAToolBeforeItsIntroduction) {
    const LevelsSettings& design = LevelsSettings::Instance();
    for (const auto& [tool, levelIndex] : design.levelsToOpenMakeUp) {
        // The bound is inclusive: a tool with levelIndex 2 must be missing from levels 0, 1 and 2.
        for (int level = 0; level <= levelIndex; ++level) {
            EXPECT_FALSE(design.levelsData.at(level).Has(tool)) << "level " << level;
        }
    }
    for (const auto& [stages] : design.levelsData) {
        const auto eraser = std::ranges::find(stages, MakeUpType::PimpleEraser);
        // A level without an eraser passes. Otherwise the stage right after the first eraser must
        // be the cleaner: with the eraser at index 1, index 2 is read. An eraser in last place
        // makes at() throw, which fails the test too.
        EXPECT_TRUE(eraser == stages.end() || stages.at(eraser - stages.begin() + 1) == MakeUpType::PimpleCleaner);
    }
}

TEST_F(LevelDesign, ToolProgressRunsFromOneIntroductionToTheNext) {
    OverrideSettings("LevelsSettings", R"({"levelsToOpenMakeUp": [
        {"makeUpType": "Lipstick", "levelIndex": 2}, {"makeUpType": "EyeLiner", "levelIndex": 6}]})");
    using enum MakeUpType;
    // Level, progress before, progress after, tool. Levels 0 and 1 fill the lipstick's bar in
    // halves. Levels 3 to 6 fill the eye liner's in quarters, so level 6 runs from 3/4 to 1. Level
    // 2, and level 7 after the last introduction, have no progress and give -1 twice.
    const std::tuple<int, float, float, MakeUpType> cases[]{
        {0, 0, 0.5f, Lipstick},  {1, 0.5f, 1, Lipstick},  {2, -1, -1, Lipstick},
        {3, 0, 0.25f, EyeLiner}, {6, 0.75f, 1, EyeLiner}, {7, -1, -1, Cutter},
    };
    for (const auto& expected : cases) {
        const int level = std::get<0>(expected);
        const auto [before, after, icon, type] = LevelsSettings::Instance().GetToolProgressByLevel(level);
        // The icon is left out of the comparison. Exact equality of floats works here because
        // halves and quarters have exact binary forms.
        EXPECT_EQ(std::tuple(level, before, after, type), expected);
    }
}

TEST_F(LevelDesign, SettingsThatWouldHangOrCrashTheGameAreRefused) {
    // Nothing is drawn on this picture, which is what the eye shade case needs. The skins case
    // uses it only to make one list differ in length from the others.
    WriteAsset("clear.png", engine::Bitmap({4, 4}).EncodePng());
    const std::tuple<const engine::Type&, const char*, const char*> cases[]{
        {engine::TypeOf<LevelsSettings>(), R"({"levelsData": []})", "\"levelsData\" is missing or empty"},
        {engine::TypeOf<LevelsSettings>(), R"({"levelsData": [{"makeUpType": ["PimpleEraser"]}]})",
         "levelsData[0]: a PimpleEraser"},
        {engine::TypeOf<LevelsSettings>(), R"({"daysSettings": [{"charTypes": ["Regular"]}]})",
         "at least five day types"},
        {engine::TypeOf<LevelsSettings>(), R"({"daysSettings": [{"charTypes": []}]})",
         "daysSettings[0]: \"charTypes\""},
        {engine::TypeOf<MakeupPicker>(), R"({"skins": ["clear.png"]})", "lists of the same length"},
        {engine::TypeOf<MakeupPicker>(), R"({"eyeShades": ["clear.png"]})", "eyeShades[0] has no coloured pixel"},
    };
    for (const auto& [type, json, problem] : cases) {
        OverrideSettings(type.name, json);
        EXPECT_THAT([&] { engine::Assets::LoadSettings(type); }, ThrowsMessage<engine::AssetError>(HasSubstr(problem)));
    }
}

TEST_F(LevelDesign, AWardrobeThatWouldHangTheDrawIsRefused) {
    RegisterGameTypes();
    // Each text is a member of the client's JSON, not a whole object; the loop adds the template
    // and the braces. The first two rows leave a draw without a permitted choice, the last two
    // make an emission list shorter than its colour list.
    const std::pair<std::string, const char*> cases[]{
        {R"("components": {"OutiftChanger": {"outfitSets": [{"disableBrowsLevel": true}]}})",
         "no outfit that shows the brows"},
        {R"("components": {"JewelsController": {"_indexesWithEarings": [0, 1, 2, 3, 4, 5]}})",
         "no jewel without earrings"},
        {R"("components": {"OutiftChanger": {"hairEmissionPresets": ["#000000"]}})",
         "an entry for each of hairColorPresets"},
        {R"("edit": {"Outfits/Sundress": {"components": {"ClothesColorChanger": {"_emissionColors": []}}}})",
         "an entry for each of _colors"},
    };
    for (const auto& [change, problem] : cases) {
        const std::string client = R"({"template": "templates/client/visitor.json", )" + change + "}";
        EXPECT_THAT([&] { Spawn(client); }, ThrowsMessage<engine::AssetError>(HasSubstr(problem)));
    }
}

TEST_F(LevelDesign, EmissionListsMayBeLongerThanTheirColourLists) {
    RegisterGameTypes();
    // The counterpart of the refusals above: two emissions for one colour, in both components. It
    // is written as an asset because a template is loaded by its path.
    WriteAsset("templates/long_emission_lists.json", R"({"template": "templates/client/visitor.json",
        "components": {"OutiftChanger": {
            "hairColorPresets": ["#8A4629"], "hairEmissionPresets": ["#160B07", "#241C0E"]}},
        "edit": {"Outfits/Sundress": {"components": {"ClothesColorChanger": {
            "_colors": ["#4FA8F0"], "_emissionColors": ["#0B1822", "#071B19"]}}}}})");
    EXPECT_NO_THROW(engine::Assets::Load<engine::Template>("templates/long_emission_lists.json"));
}

}  // namespace
}  // namespace game
