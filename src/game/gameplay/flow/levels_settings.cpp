/*
 * Holds the level design as it is read from data, rejects data that breaks its rules, and answers
 * lookups on it. Describe registers the fields and CheckDesign, and the lookups build on what that
 * check guarantees: the tool introductions rise strictly, as the binary search in
 * GetToolProgressByLevel needs, and Day has a list to clamp into.
 */
#include "game/gameplay/flow/levels_settings.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/sprite.h"
#include "foundation/extensions/array_extension.h"

namespace game {
namespace {

/// From level 15 on, the next day type is drawn from the indices 2 to 4.
constexpr std::size_t kFewestDayTypes = 5;

void CheckDesign(const LevelsSettings& settings) {
    if (settings.daysSettings.size() < kFewestDayTypes) {
        throw engine::DataError("there must be at least five day types");
    }
    // greater_equal also catches equal neighbours: 3, 7, 7 is rejected just as 3, 7, 5 is. Of two
    // tools at the same level, lower_bound would find just the first.
    if (std::ranges::adjacent_find(settings.levelsToOpenMakeUp, std::greater_equal(),
                                   &LevelsSettings::LevelToOpenMakeUp::levelIndex) !=
        settings.levelsToOpenMakeUp.end()) {
        throw engine::DataError("the tool introductions must be in ascending levelIndex");
    }
}

}  // namespace

void DescribeEnum(engine::TypeBuilder<MakeUpType>& type) {
    using enum MakeUpType;
    type.Values({{"Cutter", Cutter},
                 {"Lipstick", Lipstick},
                 {"EyeLiner", EyeLiner},
                 {"PimpleEraser", PimpleEraser},
                 {"PimpleCleaner", PimpleCleaner},
                 {"EyeShader", EyeShader}});
}

void DescribeEnum(engine::TypeBuilder<CharType>& type) {
    using enum CharType;
    type.Values({{"Regular", Regular}, {"Fantastic", Fantastic}, {"WithJewelry", WithJewelry}});
}

void LevelsSettings::OneLevelData::Describe(engine::TypeBuilder<OneLevelData>& type) {
    type.Field("makeUpType", &OneLevelData::makeUpType).Required();
    type.Check([](const OneLevelData& level) {
        // Only a cleaner stage gives the client pimples.
        if (level.Has(MakeUpType::PimpleEraser) && !level.Has(MakeUpType::PimpleCleaner)) {
            throw engine::DataError("a PimpleEraser stage needs a PimpleCleaner stage in the same level");
        }
    });
}

bool LevelsSettings::OneLevelData::Has(MakeUpType stage) const {
    return foundation::ArrayExtension::Contains(makeUpType, stage);
}

void LevelsSettings::LevelToOpenMakeUp::Describe(engine::TypeBuilder<LevelToOpenMakeUp>& type) {
    type.Field("makeUpType", &LevelToOpenMakeUp::makeUpType);
    type.Field("levelIndex", &LevelToOpenMakeUp::levelIndex).Range(0, 1e6);
}

void LevelsSettings::DayCharsData::Describe(engine::TypeBuilder<DayCharsData>& type) {
    type.Field("charTypes", &DayCharsData::charTypes).Required();
}

void LevelsSettings::Describe(engine::TypeBuilder<LevelsSettings>& type) {
    type.Field("cutterToolIcon", &LevelsSettings::cutterToolIcon);
    type.Field("shaderToolIcon", &LevelsSettings::shaderToolIcon);
    type.Field("linerToolIcon", &LevelsSettings::linerToolIcon);
    type.Field("lipstickToolIcon", &LevelsSettings::lipstickToolIcon);
    type.Field("pimpleToolIcon", &LevelsSettings::pimpleToolIcon);
    type.Field("levelsData", &LevelsSettings::levelsData).Required();
    type.Field("levelsToOpenMakeUp", &LevelsSettings::levelsToOpenMakeUp);
    type.Field("daysSettings", &LevelsSettings::daysSettings);
    type.Check(&CheckDesign);
}

std::shared_ptr<engine::Sprite> LevelsSettings::GetPicForTool(MakeUpType type) const {
    switch (type) {
        case MakeUpType::Cutter:
            return cutterToolIcon;
        case MakeUpType::Lipstick:
            return lipstickToolIcon;
        case MakeUpType::EyeLiner:
            return linerToolIcon;
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return pimpleToolIcon;
        case MakeUpType::EyeShader:
            return shaderToolIcon;
    }
    throw engine::ArgumentOutOfRangeError("type");
}

// Finds the first tool introduced at or after the level and measures the way from the tool before
// it. With tools at levels 1 and 4, level 3 gives previous 1 and span 3, so the progress goes from
// (3 - 1 - 1) / 3 = 1/3 to 2/3, and level 4 takes it to 1. Past the last tool the result keeps its
// -1 values and has no icon.
LevelsSettings::ToolProgress LevelsSettings::GetToolProgressByLevel(int level) const {
    const auto next = std::ranges::lower_bound(levelsToOpenMakeUp, level, {}, &LevelToOpenMakeUp::levelIndex);
    if (next == levelsToOpenMakeUp.end()) {
        return {};
    }
    ToolProgress progress{.icon = GetPicForTool(next->makeUpType), .type = next->makeUpType};
    // The way to the first tool is always the levels 0 and 1.
    const bool isFirst = next == levelsToOpenMakeUp.begin();
    // Starting from -1 makes level 0 the first step: level 0 goes from 0 to 0.5, and level 1 from
    // 0.5 to 1.
    const int previous = isFirst ? -1 : std::prev(next)->levelIndex;
    const int span = isFirst ? 2 : next->levelIndex - previous;
    // If the first tool comes later than level 1, the levels from 2 up to it keep both values at
    // -1, though icon and type are filled in.
    if (!isFirst || level == 0 || level == 1) {
        progress.progressBefore = static_cast<float>(level - previous - 1) / static_cast<float>(span);
        progress.progressAfter = static_cast<float>(level - previous) / static_cast<float>(span);
    }
    return progress;
}

const LevelsSettings::DayCharsData& LevelsSettings::Day(int dayTypeIndex) const {
    const int last = static_cast<int>(daysSettings.size()) - 1;
    // The lower bound is applied last because an empty list makes last -1; at() then throws for
    // index 0. With five day types, index 9 gives 4 and index -2 gives 0.
    return daysSettings.at(static_cast<std::size_t>(std::max(std::min(dayTypeIndex, last), 0)));
}

}  // namespace game
