#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace foundation {

/// A new `T` on an object of its own that survives scene loads.
template <class T>
T& CreatePersistent(std::string objectName) {
    engine::SceneObject& object = engine::Scene::Create(std::move(objectName));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

/// The active object of that name, or else a new one that survives scene loads.
engine::SceneObject& FindOrCreatePersistent(std::string_view objectName);

}  // namespace foundation
