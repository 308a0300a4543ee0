#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/flow/levels_settings.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The strip on the main menu that shows the day's clients: who has been, who is here and who is to come.
class DayBlockController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DayBlockController>& type);

    void InitWithDay(const LevelsSettings::DayCharsData& day);
    void DisableAll();
    void SwitchToCharIndex(int charIndex, bool withAnimation);

private:
    using Marks = std::vector<engine::Ref<engine::SceneObject>>;

    void OnActivated() override;
    void CheckSlots() const;
    void PointOutCurrentClient();

    std::vector<engine::Ref<engine::Image>> _figures;
    Marks _filledFigures;
    Marks _diamondObjects;
    Marks _questObjects;
    /// The strip's width for a day of one level, of two, and so on.
    std::vector<float> _downBlockSizes;
    engine::Ref<engine::RectTransform> _downBlockTr;
    engine::Ref<engine::Text> _dayText;

    engine::TimerHandle _pointingOut;
};

}  // namespace game
