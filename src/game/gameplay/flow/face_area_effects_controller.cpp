/*
 * While active, waits for the game manager to announce that a stage has first reached its
 * threshold, then gives one success vibration and drops a short-lived particle copy on each pivot
 * of the matching part of the face. The pivots are placed in the world and the copies on the UI,
 * so the main camera found at creation converts between the two. The event is static and outlives
 * this component, which is why the subscription is taken and given back with activation.
 */
#include "game/gameplay/flow/face_area_effects_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/device/taptic_manager.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

void FaceAreaEffectsController::Describe(engine::TypeBuilder<FaceAreaEffectsController>& type) {
    type.Field("_eyesPivots", &FaceAreaEffectsController::_eyesPivots);
    type.Field("_browsPivots", &FaceAreaEffectsController::_browsPivots);
    type.Field("_mouthPivots", &FaceAreaEffectsController::_mouthPivots);
    type.Field("_facePivots", &FaceAreaEffectsController::_facePivots);
    type.Field("_particleTemplate", &FaceAreaEffectsController::_particleTemplate).Required();
}

void FaceAreaEffectsController::OnCreated() {
    _camera = engine::Camera::Main();
}

void FaceAreaEffectsController::OnActivated() {
    MainGameManager::OnFaceAreaEffect.Subscribe(this, &FaceAreaEffectsController::Activate);
}

void FaceAreaEffectsController::OnDeactivated() {
    MainGameManager::OnFaceAreaEffect.Unsubscribe(this, &FaceAreaEffectsController::Activate);
}

void FaceAreaEffectsController::Activate(MakeUpType type) {
    const Pivots& pivots = PivotsOf(type);
    TapticManager::Notification(TapticNotification::Success);
    for (const auto& pivot : pivots) {
        const engine::Vector2 onScreen = _camera->WorldToScreenPoint(pivot->GetTransform().Position());
        // The two seconds run in real time, so slowing or pausing the game does not keep the
        // particles on screen.
        engine::Scene::Copy(*_particleTemplate, {onScreen, 0.0f}, engine::kNoRotation, &UIManager::Instance->Owner())
            .DestroyAfter(2.0, engine::TimeBase::Real);
    }
}

const FaceAreaEffectsController::Pivots& FaceAreaEffectsController::PivotsOf(MakeUpType type) const {
    switch (type) {
        case MakeUpType::Cutter:
            return _browsPivots;
        case MakeUpType::Lipstick:
            return _mouthPivots;
        case MakeUpType::EyeLiner:
        case MakeUpType::EyeShader:
            return _eyesPivots;
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return _facePivots;
    }
    // Reached only by a number that names no stage, since the switch covers the six enumerators.
    throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace game
