/*
 * Drives the main camera in three separate ways. A projection change is only a request at first:
 * `OnFrame` picks it up and `OnLateFrame` carries the blend on, frame by frame, through a custom
 * projection matrix. The tap zoom and the flights to and from the upgrade view are tweens, each
 * kept in its own handle so that a new one replaces the one before. Static events from the game
 * manager, the UI and the brush set all of this off.
 */
#include "game/gameplay/props/camera_projection_change.h"

#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/brush_mover.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

using engine::Vector3;
namespace tween = engine::tween;

void CameraProjectionChange::Describe(engine::TypeBuilder<CameraProjectionChange>& type) {
    using Self = CameraProjectionChange;
    type.Field("_upgradeCameraPosition", &Self::_upgradeCameraPosition);
    type.Field("_upgradeCameraRotation", &Self::_upgradeCameraRotation);
    type.Field("_upgradeFOV", &Self::_upgradeFOV).Range(1, 179);
    type.Field("_upgradeFogDensity", &Self::_upgradeFogDensity).Range(0, 10);
    type.Field("_mainCameraPosition", &Self::_mainCameraPosition);
    type.Field("_mainCameraRotation", &Self::_mainCameraRotation);
    type.Field("_mainFOV", &Self::_mainFOV).Range(1, 179);
    type.Field("_rotationTime", &Self::_rotationTime).Range(0, 60);
    type.Field("_rotationEasing", &Self::_rotationEasing);
    // Both sizes stay above zero, as an orthographic view of no height has no usable projection.
    type.Field("_tapOrthoSize", &Self::_tapOrthoSize).Range(0.001, 1000);
    type.Field("_defaultOrthoSize", &Self::_defaultOrthoSize).Range(0.001, 1000);
    type.Field("_zoomTime", &Self::_zoomTime).Range(0, 60);
    // A blend parameter, not seconds: at 0.3, with a `ProjectionChangeTime` of 2, the blend lasts
    // 0.6 seconds.
    type.Field("_cutTime", &Self::_cutTime).Range(0, 10);
    // Never zero, because `OnLateFrame` divides by it.
    type.Field("ProjectionChangeTime", &Self::ProjectionChangeTime).Range(0.01, 60);
}

engine::Matrix4 CameraProjectionChange::MatrixLerp(const engine::Matrix4& from, const engine::Matrix4& to, float t) {
    return engine::Lerp(from, to, t);
}

void CameraProjectionChange::OnCreated() {
    _camera = Owner().Require<engine::Camera>();
    _fog = engine::Fog::OfScene();
    // The room's normal density comes from the scene, not from a field, and is read before any
    // flight changes it, so that the flight back can restore it.
    _mainFogDensity = _fog->Density();
    MainGameManager::OnChangeCamera.Subscribe(this, &CameraProjectionChange::ChangeCamera);
    UIManager::OnUpgradeRoomActivate.Subscribe(this, &CameraProjectionChange::UpgradeRoomActivate);
    UIManager::OnUpgradeRoomDeactivate.Subscribe(this, &CameraProjectionChange::UpgradeRoomDeactivate);
    BrushMover::OnTapEvent.Subscribe(this, &CameraProjectionChange::OnTapEvent);
    BrushMover::OnTapReleaseEvent.Subscribe(this, &CameraProjectionChange::OnTapReleaseEvent);
}

// The events are static and outlive this component, so each subscription made in `OnCreated` needs
// its match here.
void CameraProjectionChange::OnDestroyed() {
    MainGameManager::OnChangeCamera.Unsubscribe(this, &CameraProjectionChange::ChangeCamera);
    UIManager::OnUpgradeRoomActivate.Unsubscribe(this, &CameraProjectionChange::UpgradeRoomActivate);
    UIManager::OnUpgradeRoomDeactivate.Unsubscribe(this, &CameraProjectionChange::UpgradeRoomDeactivate);
    BrushMover::OnTapEvent.Unsubscribe(this, &CameraProjectionChange::OnTapEvent);
    BrushMover::OnTapReleaseEvent.Unsubscribe(this, &CameraProjectionChange::OnTapReleaseEvent);
}

void CameraProjectionChange::OnFrame() {
    if (_changing) {
        // A request made during a blend is thrown away, not queued, so the camera doesn't turn
        // back as soon as it arrives.
        ChangeProjection = false;
    } else if (std::exchange(ChangeProjection, false)) {
        _currentT = 0.0f;
        _changing = true;
    }
}

void CameraProjectionChange::OnLateFrame() {
    if (!_changing) {
        return;
    }
    const bool wasOrtho = _camera->IsOrthographic();
    // On the first frame this is the camera's own matrix, later the last blend. It has to be read
    // before the reset below discards it.
    const engine::Matrix4 from = _camera->ProjectionMatrix();
    // Switches to the other projection for a moment, so that the camera itself works out the
    // matrix to blend towards, from its present size and field of view.
    _camera->SetOrthographic(!wasOrtho);
    _camera->ResetProjectionMatrix();

    _currentT += engine::Time::Delta() / ProjectionChangeTime;
    // Once this is false the switch above simply stays, with the camera's own matrix, so the last
    // step is a jump to the full projection.
    _changing = _currentT < _cutTime;
    if (_changing) {
        // Each frame starts from the last one's blend, so most of the way is done long before the cut.
        const engine::Matrix4 to = _camera->ProjectionMatrix();
        // Back to the old mode, so that the next frame finds the same `wasOrtho` and aims at the
        // same target.
        _camera->SetOrthographic(wasOrtho);
        // Parameters of 0.1, 0.2 and 0.3 in a row leave 0.9 * 0.8 * 0.7 of the way, about half.
        _camera->SetProjectionMatrix(MatrixLerp(from, to, _currentT));
    }
}

void CameraProjectionChange::UpgradeRoomActivate() {
    FlyTo(_upgradeCameraPosition, _upgradeCameraRotation, _upgradeFOV, _upgradeFogDensity);
}

void CameraProjectionChange::UpgradeRoomDeactivate(engine::Action callback) {
    // The callback comes before the camera arrives: with a `_rotationTime` of 1, after 0.75
    // seconds.
    CallAfter(_rotationTime * 0.75f, std::move(callback), engine::TimeBase::Real);
    FlyTo(_mainCameraPosition, _mainCameraRotation, _mainFOV, _mainFogDensity);
}

void CameraProjectionChange::ZoomTo(float size) {
    // A release can come while the tap's zoom is still running. Without this, two tweens would set
    // the size at once; the new one starts from the size reached so far.
    _zoom.Kill();
    _zoom = tween::To(
                *this, [this] { return _camera->OrthographicSize(); },
                [this](float now) { _camera->SetOrthographicSize(now); }, size, _zoomTime)
                .Ease(engine::Ease::OutSine);
}

void CameraProjectionChange::FlyTo(Vector3 position, Vector3 rotation, float fieldOfView, float fogDensity) {
    engine::Tween widen = tween::To(
        *this, [this] { return _camera->FieldOfView(); }, [this](float now) { _camera->SetFieldOfView(now); },
        fieldOfView, _rotationTime);
    const engine::Tween thicken = tween::To(
        *this, [this] { return _fog->Density(); }, [this](float now) { _fog->SetDensity(now); }, fogDensity,
        _rotationTime);
    _flight.Kill();
    // All four parts are inserted at time 0, so they run side by side and end together. The fog is
    // the one part that doesn't take `_rotationEasing`.
    _flight = tween::Sequence(this)
                  .Insert(0.0f, tween::Move(GetTransform(), position, _rotationTime).Ease(_rotationEasing))
                  .Insert(0.0f, tween::Rotate(GetTransform(), rotation, _rotationTime).Ease(_rotationEasing))
                  .Insert(0.0f, widen.Ease(_rotationEasing))
                  .Insert(0.0f, thicken);
}

// Takes the world position and angles, which is what `JumpTo` writes back. The fog density is not
// taken.
void CameraProjectionChange::SetUpgrade() {
    _upgradeCameraPosition = GetTransform().Position();
    _upgradeCameraRotation = GetTransform().EulerAngles();
    _upgradeFOV = _camera->FieldOfView();
}

void CameraProjectionChange::UpgradeActivate() {
    JumpTo(_upgradeCameraPosition, _upgradeCameraRotation, _upgradeFOV);
}

void CameraProjectionChange::UpgradeDeactivate() {
    JumpTo(_mainCameraPosition, _mainCameraRotation, _mainFOV);
}

void CameraProjectionChange::JumpTo(Vector3 position, Vector3 rotation, float fieldOfView) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(engine::FromEuler(rotation));
    _camera->SetFieldOfView(fieldOfView);
}

}  // namespace game
