#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "foundation/singletons/bf_settings_asset_singleton.h"

namespace engine {
class Sprite;
}

namespace game {

/// The level design: the stages of each level, when each tool is introduced, and who comes on which type of day.
class LevelsSettings final : public foundation::BFSettingsAssetSingleton<LevelsSettings> {
public:
    /// A tool, and the stage that is worked with it. Saved by number.
    enum class MakeUpType { Cutter, Lipstick, EyeLiner, PimpleEraser, PimpleCleaner, EyeShader };
    enum class CharType { Regular, Fantastic, WithJewelry };

    struct OneLevelData {
        static void Describe(engine::TypeBuilder<OneLevelData>& type);

        bool Has(MakeUpType stage) const;

        std::vector<MakeUpType> makeUpType;
    };

    struct LevelToOpenMakeUp {
        static void Describe(engine::TypeBuilder<LevelToOpenMakeUp>& type);

        MakeUpType makeUpType = MakeUpType::Cutter;
        /// The level whose win introduces the tool.
        int levelIndex = 0;
    };

    struct DayCharsData {
        static void Describe(engine::TypeBuilder<DayCharsData>& type);

        std::vector<CharType> charTypes;
    };

    using LevelsData = std::vector<OneLevelData>;
    using LevelsToOpenMakeUp = std::vector<LevelToOpenMakeUp>;
    using DaysSettings = std::vector<DayCharsData>;

    /// The way to the next tool before and after a level is won; both -1 when there is none to show.
    struct ToolProgress {
        float progressBefore = -1.0f;
        float progressAfter = -1.0f;
        std::shared_ptr<engine::Sprite> icon;
        MakeUpType type = MakeUpType::Cutter;
    };

    static void Describe(engine::TypeBuilder<LevelsSettings>& type);
    friend void DescribeEnum(engine::TypeBuilder<MakeUpType>& type);
    friend void DescribeEnum(engine::TypeBuilder<CharType>& type);

    std::shared_ptr<engine::Sprite> GetPicForTool(MakeUpType type) const;
    ToolProgress GetToolProgressByLevel(int level) const;
    /// The day type of that index, or the nearest one when a saved index names none.
    const DayCharsData& Day(int dayTypeIndex) const;
    /// An editor hook; levels are edited as a file, so there is nothing to do.
    void SaveAll() const {}

    std::shared_ptr<engine::Sprite> cutterToolIcon;
    std::shared_ptr<engine::Sprite> shaderToolIcon;
    std::shared_ptr<engine::Sprite> linerToolIcon;
    std::shared_ptr<engine::Sprite> lipstickToolIcon;
    std::shared_ptr<engine::Sprite> pimpleToolIcon;
    LevelsData levelsData;
    LevelsToOpenMakeUp levelsToOpenMakeUp;
    DaysSettings daysSettings;
};

using MakeUpType = LevelsSettings::MakeUpType;
using CharType = LevelsSettings::CharType;

}  // namespace game
