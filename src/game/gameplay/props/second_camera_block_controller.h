#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/flow/levels_settings.h"

namespace engine {
class Camera;
}

namespace game {

/// The little stage whose camera draws the model in the new-tool and new-day popups.
class SecondCameraBlockController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SecondCameraBlockController>& type);

    /// The trimmer, which the player has from the start, has no model here.
    void SwitchToTool(MakeUpType toolType);
    void SwitchToPiggy();
    void DisableAllTools();

private:
    void ClearStage();

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SceneObject> _lipsStick;
    engine::Ref<engine::SceneObject> _eyeShader;
    engine::Ref<engine::SceneObject> _eyeLiner;
    engine::Ref<engine::SceneObject> _pimpleClear;
    engine::Ref<engine::SceneObject> _piggyObj;
};

}  // namespace game
