/*
 * Turns a camera's settings and its object's pose into matrices, and uses those to convert between
 * world and screen points. Both conversions go through `ProjectionMatrix` and `TargetSize`, so a
 * custom projection or another target affects them alike. Activation files the camera by depth in
 * the list that `Rendering` holds, which `Main` searches first.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Camera* FindMain(const std::vector<Camera*>& cameras) {
    // The first match wins, which in the list sorted by depth is the tagged camera of lowest
    // depth.
    const auto found = std::ranges::find(cameras, "MainCamera",
                                         [](Camera* camera) -> std::string_view { return camera->Owner().Tag(); });
    return found != cameras.end() ? *found : nullptr;
}

Vector2 ToVector(PixelSize size) {
    return {size.width, size.height};
}

}  // namespace

void DescribeEnum(TypeBuilder<Camera::ClearMode>& type) {
    type.Values({{"Color", Camera::ClearMode::Color}, {"DepthOnly", Camera::ClearMode::DepthOnly}});
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::_isOrthographic);
    type.Field("orthographicSize", &Camera::_orthographicSize).Range(0.001, 1000);
    type.Field("fieldOfView", &Camera::_fieldOfView).Range(1, 179);
    type.Field("nearClip", &Camera::_nearClip).Range(0.001, 1000);
    type.Field("farClip", &Camera::_farClip).Range(0.01, 10000);
    type.Field("cullingMask", &Camera::_cullingMask);
    type.Field("depth", &Camera::_depth);
    type.Field("clear", &Camera::_clearMode);
    type.Field("backgroundColor", &Camera::_backgroundColor);
    type.Field("fog", &Camera::_seesFog);
    type.Field("targetTexture", &Camera::_targetTexture);
}

Camera* Camera::Main() {
    Camera* active = FindMain(Rendering::Current().cameras);
    // While a scene is being created, its camera has not been activated yet.
    return active != nullptr ? active : FindMain(Scene::FindAll<Camera>());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_customProjection) {
        return *_customProjection;
    }
    if (!_isOrthographic) {
        return glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
    }
    const float halfWidth = _orthographicSize * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClip, _farClip);
}

Matrix4 Camera::WorldToView() const {
    // Applied last: the projection expects the view along -Z. The translation comes first, so for
    // an unturned camera at z = 5, a point at z = 8 moves to 3 and then flips to -3.
    const Matrix4 lookDownMinusZ = glm::scale(Matrix4(1.0f), {1.0f, 1.0f, -1.0f});
    const Matrix4 unturn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
    return glm::translate(lookDownMinusZ * unturn, -GetTransform().Position());
}

void Camera::Render() const {
    if (!_targetTexture) {
        throw InvalidOperationError("Only a camera with a target texture can render on demand");
    }
    Rendering::Current().DrawIntoTarget(*this);
}

PixelSize Camera::TargetSize() const {
    return _targetTexture ? _targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = ToVector(TargetSize());
    // Divided as floats, since 1920 / 1080 in whole numbers would be 1.
    return size.x / size.y;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector4 view = WorldToView() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    // A w of 0 has no place on the screen, so the centre stands in for it. Otherwise this runs
    // from -1 to 1 across the target: 0.5 on a width of 800 becomes pixel 600.
    const Vector2 fromCentre = clip.w != 0.0f ? Vector2(clip) / clip.w : Vector2(0.0f);
    return {(fromCentre + 1.0f) / 2.0f * ToVector(TargetSize()), -view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Through the matrix and not the settings, so that it holds for any projection that was set.
    const Matrix4 projection = ProjectionMatrix();
    const Vector4 onAxis = projection * Vector4(0.0f, 0.0f, -screen.z, 1.0f);
    const Vector2 fromCentre = Vector2(screen) / ToVector(TargetSize()) * 2.0f - 1.0f;
    // Solves the projection for the offset from the axis, which needs a w that depends on depth
    // alone. With 90 degrees, a square target and a distance of 10, w is 10, so 0.5 from the
    // centre gives 5 units sideways.
    const Vector2 sideways = glm::inverse(glm::mat2(projection)) * (fromCentre * onAxis.w - Vector2(onAxis));
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(sideways, screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, _nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, _farClip}) - origin)};
}

void Camera::OnActivated() {
    std::vector<Camera*>& cameras = Rendering::Current().cameras;
    // Goes behind those of equal depth, so they keep their order of activation. The search needs
    // the list to be sorted already.
    cameras.insert(std::ranges::upper_bound(cameras, _depth, {}, &Camera::Depth), this);
}

void Camera::OnDeactivated() {
    std::erase(Rendering::Current().cameras, this);
}

}  // namespace engine
