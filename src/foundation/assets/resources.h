#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace foundation {

/// Whether a `T` lives in a scene or a template, and not in a file of its own.
template <class T>
inline constexpr bool kIsScenePart = std::same_as<T, engine::SceneObject> || std::derived_from<T, engine::Component>;

/// How a `T` is held: an object or a component by a handle, any other asset by a share.
template <class T>
using Resource = std::conditional_t<kIsScenePart<T>, engine::Ref<T>, std::shared_ptr<T>>;

/// The asset at `path`. Null when there is no such file; a broken one is logged and null too, because what the SDK
/// loads on demand must not stop the game.
std::shared_ptr<void> TryLoadAsset(const engine::Type& type, const std::string& path);

/// The object itself, or its component.
template <class T>
T* PartOf(engine::SceneObject& object) {
    if constexpr (std::same_as<T, engine::SceneObject>) {
        return &object;
    } else {
        return object.Get<T>();
    }
}

inline engine::SceneObject& ObjectOf(engine::SceneObject& object) {
    return object;
}

inline engine::SceneObject& ObjectOf(const engine::Component& component) {
    return component.Owner();
}

/// As `TryLoadAsset`. An object or a component is that at the top of the template at `path`.
template <class T>
Resource<T> LoadResource(const std::string& path) {
    if constexpr (kIsScenePart<T>) {
        const std::shared_ptr<engine::Template> file = LoadResource<engine::Template>(path);
        return file ? PartOf<T>(file->Root()) : nullptr;
    } else {
        return std::static_pointer_cast<T>(TryLoadAsset(engine::TypeOf<T>(), path));
    }
}

/// A component is copied together with its object. An `ArgumentError` when there is nothing to copy.
template <class T>
Resource<T> CopyResource(const Resource<T>& original, engine::SceneObject* parent = nullptr) {
    if (!original) {
        throw engine::ArgumentError("The object to copy is missing");
    }
    if constexpr (kIsScenePart<T>) {
        return PartOf<T>(engine::Scene::Copy(ObjectOf(*original), parent));
    } else if constexpr (std::copy_constructible<T>) {
        return std::make_shared<T>(*original);
    } else {
        throw engine::NotSupportedError("A " + engine::TypeOf<T>().name + " cannot be copied");
    }
}

}  // namespace foundation
