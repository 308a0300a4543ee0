/*
 * Keeps an object's pose as local values and derives the world matrix from them on demand.
 * Setters, the world ones included, end in a local value and `MarkStale`; the next `LocalToWorld`
 * recomputes the matrix, after any stale ancestors.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

std::string Transform::Path() const {
    return _owner.Path();
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkStale();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

Vector3 Transform::Scale() const {
    // Lengths carry no sign, so a local scale of -2 reads as 2 here.
    const glm::mat3 axes(LocalToWorld());
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    // With an unrotated parent at x = 10 and scaled by 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const glm::mat3 axes(LocalToWorld());
    // Catches a determinant of zero, and also one that is subnormal, infinite or NaN.
    const bool isFlat = !std::isnormal(glm::determinant(axes));
    return isFlat ? Vector3{} : glm::inverse(axes) * (world - Position());
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::MarkStale() {
    // The descendants are stale already, so the walk can stop. `Recompute` keeps this true by
    // refreshing the parent before it clears its own flag.
    if (_isStale) {
        return;
    }
    _isStale = true;
    for (const auto& child : _owner.Children()) {
        child->GetTransform().MarkStale();
    }
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Matrix4 local(Vector4(axes[0] * _localScale.x, 0.0f), Vector4(axes[1] * _localScale.y, 0.0f),
                        Vector4(axes[2] * _localScale.z, 0.0f), Vector4(_localPosition, 1.0f));
    const Transform* parent = Parent();
    _localToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
    _isStale = false;
}

}  // namespace engine
