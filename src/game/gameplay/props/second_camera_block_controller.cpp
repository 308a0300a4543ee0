/*
 * Keeps at most one model visible on the popup stage. Both switch methods go through `ClearStage`,
 * which hides all the models and sets the camera to perspective, before they activate their own.
 */
#include "game/gameplay/props/second_camera_block_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

void SecondCameraBlockController::Describe(engine::TypeBuilder<SecondCameraBlockController>& type) {
    using Self = SecondCameraBlockController;
    type.Field("_cam", &Self::_cam).Required();
    type.Field("_lipsStick", &Self::_lipsStick).Required();
    type.Field("_eyeShader", &Self::_eyeShader).Required();
    type.Field("_eyeLiner", &Self::_eyeLiner).Required();
    type.Field("_pimpleClear", &Self::_pimpleClear).Required();
    type.Field("_piggyObj", &Self::_piggyObj).Required();
}

void SecondCameraBlockController::SwitchToTool(MakeUpType toolType) {
    ClearStage();
    switch (toolType) {
        case MakeUpType::Cutter:
            return;
        case MakeUpType::Lipstick:
            return _lipsStick->SetActive(true);
        case MakeUpType::EyeLiner:
            return _eyeLiner->SetActive(true);
        case MakeUpType::EyeShader:
            return _eyeShader->SetActive(true);
        // Both pimple tools share one model.
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return _pimpleClear->SetActive(true);
    }
    // The cases above return, so only a value that none of them names gets here.
    throw engine::ArgumentOutOfRangeError("toolType");
}

void SecondCameraBlockController::SwitchToPiggy() {
    ClearStage();
    _piggyObj->SetActive(true);
    // Starts from nothing each time, so that the pop plays again on a second visit; `OutBack`
    // swells a little past full size before it settles.
    _piggyObj->GetTransform().SetLocalScale(0.0f);
    engine::tween::Scale(_piggyObj->GetTransform(), 1.0f, 0.5f).Ease(engine::Ease::OutBack);
}

void SecondCameraBlockController::DisableAllTools() {
    // A new model has to join this list, or it would stay visible behind the next one.
    for (const auto& model : {_lipsStick, _eyeShader, _eyeLiner, _pimpleClear, _piggyObj}) {
        model->SetActive(false);
    }
}

void SecondCameraBlockController::ClearStage() {
    DisableAllTools();
    _cam->SetOrthographic(false);
}

}  // namespace game
