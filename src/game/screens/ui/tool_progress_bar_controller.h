#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/flow/levels_settings.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// The strip above the face that shows the level's stages.
class ToolProgressBarController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ToolProgressBarController>& type);

    void InitWithTools(std::span<const MakeUpType> tools);
    void SwitchToStageIndex(int ind);
    void NextStage() { SwitchToStageIndex(++_activeIndex); }

private:
    void CheckSlots() const;

    std::vector<engine::Ref<engine::Image>> _bgImages;
    std::vector<engine::Ref<engine::Image>> _currentImages;
    std::vector<engine::Ref<engine::Image>> _toolImages;
    std::shared_ptr<engine::Sprite> _finishedSprite;
    std::vector<engine::Ref<engine::SceneObject>> _objects;
    /// The connectors between the slots.
    std::vector<engine::Ref<engine::SceneObject>> _lines;
    /// A backing under the slots in use, so that they read apart from the hair behind them. Its width for each count
    /// of slots, from one up.
    engine::Ref<engine::RectTransform> _tray;
    std::vector<float> _trayWidths;

    int _activeIndex = 0;
};

}  // namespace game
