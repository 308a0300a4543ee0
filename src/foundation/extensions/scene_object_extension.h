#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Shader;
}

/// What looks for one component gives null when there is none, or no object.
namespace foundation::SceneObjectExtension {

using engine::SceneObject;

/// If set, `Render` draws with it in place of each material's own.
inline std::shared_ptr<engine::Shader> replaceShader;

engine::Component* GetComponent(const SceneObject& go, const engine::Type& type);

namespace detail {

template <class T>
void AppendComponents(const SceneObject& go, std::vector<T*>& found) {
    for (const auto& component : go.Components()) {
        if (T* typed = engine::ComponentAs<T>(component.get())) {
            found.push_back(typed);
        }
    }
}

template <class T>
void AppendActiveComponentsInChildren(const SceneObject& go, std::vector<T*>& found) {
    AppendComponents(go, found);
    for (const auto& child : go.Children()) {
        if (child->IsActiveSelf()) {
            AppendActiveComponentsInChildren(*child, found);
        }
    }
}

}  // namespace detail

template <class T>
std::vector<T*> GetComponents(const SceneObject& go) {
    std::vector<T*> found;
    detail::AppendComponents(go, found);
    return found;
}

/// Of the object, and of those below it that are switched on.
template <class T>
std::vector<T*> FindActiveComponentsInChildren(const SceneObject& go) {
    std::vector<T*> found;
    detail::AppendActiveComponentsInChildren(go, found);
    return found;
}

/// Appends, depth first.
template <class T>
void FindComponentsInChildren(const SceneObject* go, std::vector<T*>& list) {
    if (go != nullptr) {
        std::ranges::copy(go->GetAllBelow<T>(), std::back_inserter(list));
    }
}

template <class T>
T* FindComponentInChildren(const SceneObject* go) {
    std::vector<T*> all;
    FindComponentsInChildren(go, all);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* FindComponentInParent(const SceneObject* go) {
    while (go != nullptr && go->Get<T>() == nullptr) {
        go = go->Parent();
    }
    return go != nullptr ? go->Get<T>() : nullptr;
}

/// Passes over the object itself and inactive ancestors.
engine::Component* GetComponentOnlyInParent(const SceneObject& go, const engine::Type& type);

template <std::derived_from<engine::Component> T>
T* GetComponentOnlyInParent(const SceneObject& go) {
    return static_cast<T*>(GetComponentOnlyInParent(go, engine::TypeOf<T>()));
}

/// Fills an empty `component` with the object's `T`, adding one if need be.
template <class T>
T& GetRequiredComponent(SceneObject& go, engine::Ref<T>& component) {
    if (!component) {
        component = go.Get<T>() != nullptr ? go.Get<T>() : &go.Add<T>();
    }
    return *component;
}

/// The components of that type on active objects.
std::vector<engine::Component*> GetAllObjectsInScene(const engine::Type& type);

template <class T>
std::vector<T*> GetAllObjectsInScene() {
    return engine::Scene::FindAll<T>();
}

void SetLayerRecursively(SceneObject& go, engine::Layer newLayer);
/// Of renderers and canvases.
void SetSortingLayerRecursively(SceneObject& go, int newLayer, std::optional<int> newOrder = {});

/// Draws the meshes of the hierarchy now, at rest, into the current target and view. Without a graphics context it
/// draws nothing.
void Render(const SceneObject& go, engine::Vector3 position, engine::Quaternion rotation,
            engine::Vector3 scale = engine::Vector3(1.0f));

}  // namespace foundation::SceneObjectExtension
