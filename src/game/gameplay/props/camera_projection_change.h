#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
class Camera;
class Fog;
}  // namespace engine

namespace game {

/// On the main camera: blends between the room's perspective and the flat close-up, zooms in a little while a tool is
/// held, and flies to the upgrade view and back.
class CameraProjectionChange final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraProjectionChange>& type);

    /// Asks for a blend to the other projection. Dropped while one is running.
    void ChangeCamera() { ChangeProjection = true; }
    static engine::Matrix4 MatrixLerp(const engine::Matrix4& from, const engine::Matrix4& to, float t);

    // For placing the views: take the upgrade view from the camera, or jump to either view.
    void SetUpgrade();
    void UpgradeActivate();
    void UpgradeDeactivate();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void UpgradeRoomActivate();
    void UpgradeRoomDeactivate(engine::Action callback);
    void OnTapEvent() { ZoomTo(_tapOrthoSize); }
    void OnTapReleaseEvent() { ZoomTo(_defaultOrthoSize); }
    void ZoomTo(float size);
    void FlyTo(engine::Vector3 position, engine::Vector3 rotation, float fieldOfView, float fogDensity);
    void JumpTo(engine::Vector3 position, engine::Vector3 rotation, float fieldOfView);

    engine::Vector3 _upgradeCameraPosition{};
    engine::Vector3 _upgradeCameraRotation{};
    float _upgradeFOV = 60.0f;
    float _upgradeFogDensity = 0.0f;
    engine::Vector3 _mainCameraPosition{};
    engine::Vector3 _mainCameraRotation{};
    float _mainFOV = 60.0f;
    float _rotationTime = 1.0f;
    engine::Ease _rotationEasing = engine::Ease::InOutSine;
    float _tapOrthoSize = 1.0f;
    float _defaultOrthoSize = 1.0f;
    float _zoomTime = 0.0f;
    /// The blend ends when its parameter, which grows by 1 in `ProjectionChangeTime`, comes to this.
    float _cutTime = 1.0f;
    float ProjectionChangeTime = 2.0f;

    bool ChangeProjection = false;
    bool _changing = false;
    float _currentT = 0.0f;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Fog> _fog;
    float _mainFogDensity = 0.0f;
    engine::Tween _zoom;
    engine::Tween _flight;
};

}  // namespace game
