#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

/// A named node of a scene or template. It owns its transform, its components and its children. Pointers and
/// references to any of them are good until the end of the frame; keep a `Ref` for longer.
class SceneObject final : public Object {
public:
    /// An object outside the scene, where no hook runs. `Scene::Create` makes one inside it.
    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In the scene, and switched on together with all its ancestors.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the hooks before it returns: every `OnCreated` that is due, then every `OnActivated`, in file order.
    void SetActive(bool isActive);
    void SetChildrenActive(bool isActive);

    /// Null at the top of the scene or of a template.
    SceneObject* Parent() const { return _parent != nullptr && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Not to be walked while running code that may add or move children.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A descendant by a path of names such as "Head/Brows", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    SceneObject& AddChild(std::string name);
    /// Becomes the last child of `parent`, or with null moves to the top of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);

    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    /// On an active object, the component is created and activated before this returns.
    Component& Add(const Type& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = ComponentAs<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// As `Get`, but its absence is an `InvalidOperationError`.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (found == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    /// Every `T` on this object and below it, active or not, in file order.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow()) {
            // Of so many classes that remembering them would cost more than it saves.
            if (T* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        return all;
    }

    /// Takes effect at the end of the frame, for the object and all below it.
    void Destroy();
    void DestroyAfter(double seconds, TimeBase base = TimeBase::Game);
    /// Lets the object at the top of this one's tree survive scene loads.
    void KeepAcrossScenes();

private:
    friend class Scene;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& components) const;

    /// The caller then calls `RefreshActivity` on the child.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void RunActivityHooks(const std::vector<Component*>& affected);
    void TearDown();
    void Remove(Component& component);

    std::string _name;
    std::string _tag;
    Layer _layer;
    SceneObject* _parent = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isKeptAcrossScenes = false;
    bool _isTornDown = false;
};

}  // namespace engine
