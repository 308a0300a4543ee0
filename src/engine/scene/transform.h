#pragma once

#include "engine/core/object.h"
#include "engine/math/rotation.h"

namespace engine {

class SceneObject;

/// Where an object stands. "Local" is relative to its parent; the rest is in world space.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& Owner() const { return _owner; }
    std::string Path() const override;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The lengths of the three axes in the world.
    Vector3 Scale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }

    const Matrix4& LocalToWorld() const {
        if (_isStale) {
            Recompute();
        }
        return _localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1.0f); }
    /// The origin when the object is scaled flat, and has no inside to speak of.
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void MarkStale();
    void Recompute() const;
    void Expire() { ExpireHandles(); }

    SceneObject& _owner;
    Vector3 _localPosition{};
    Quaternion _localRotation = kNoRotation;
    Vector3 _localScale{1.0f};
    mutable Matrix4 _localToWorld{1.0f};
    /// When set, it is set on all descendants too.
    mutable bool _isStale = true;
};

}  // namespace engine
