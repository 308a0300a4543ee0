#pragma once

#include "foundation/assets/resources.h"
#include "foundation/extensions/vector_extension.h"

namespace foundation::TransformExtension {

using engine::Transform;

inline void SetLocalPositionX(Transform& t, float v) {
    t.SetLocalPosition(VectorExtension::SetX(t.LocalPosition(), v));
}
inline void SetLocalPositionY(Transform& t, float v) {
    t.SetLocalPosition(VectorExtension::SetY(t.LocalPosition(), v));
}
inline void SetLocalPositionZ(Transform& t, float v) {
    t.SetLocalPosition(VectorExtension::SetZ(t.LocalPosition(), v));
}
inline void SetGlobalPositionX(Transform& t, float v) {
    t.SetPosition(VectorExtension::SetX(t.Position(), v));
}
inline void SetGlobalPositionY(Transform& t, float v) {
    t.SetPosition(VectorExtension::SetY(t.Position(), v));
}
inline void SetGlobalPositionZ(Transform& t, float v) {
    t.SetPosition(VectorExtension::SetZ(t.Position(), v));
}

/// "/Root/Child/Leaf".
std::string FullTransformName(const Transform& t);

}  // namespace foundation::TransformExtension

namespace foundation::EngineClassesExtension {

/// Only for an element of the interface.
void FillParent(engine::Transform& transform);
void LocalReset(engine::Transform& transform, float z = 0.0f);
void GlobalReset(engine::Transform& transform, float z = 0.0f);
void SetGlobalScale(engine::Transform& transform, engine::Vector3 scale);

/// For a pointer or a handle to an object or a component.
void SafeDestroy(const auto& o) {
    if (o) {
        o->Destroy();
    }
}

/// The first `T` on an active object, else the first on any. Null unless the scene of that name is the loaded one.
template <class T>
T* GetRootComponent(std::string_view scene) {
    if (scene != engine::Scene::Name()) {
        return nullptr;
    }
    if (T* active = engine::Scene::FindFirst<T>()) {
        return active;
    }
    for (const auto& top : engine::Scene::TopObjects()) {
        if (const std::vector<T*> all = top->template GetAllBelow<T>(); !all.empty()) {
            return all.front();
        }
    }
    return nullptr;
}

/// A copy of the template at `path`; an `ArgumentError` when there is no `T` there.
template <class T>
Resource<T> Instantiate(const std::string& path, engine::SceneObject* parent = nullptr) {
    return CopyResource<T>(LoadResource<T>(path), parent);
}

}  // namespace foundation::EngineClassesExtension
