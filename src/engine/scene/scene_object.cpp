/*
 * Keeps the tree of objects, in which each one owns its components and children and points back to
 * its parent. Changes that may switch an object on or off go through `RefreshActivity`, which sets
 * the flags of the whole subtree before it runs hooks. `Destroy` only puts the object on the
 * scene's list; the scene later calls `TearDown` for the last hooks and `Detach` to free it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace engine {

SceneObject::~SceneObject() {
    // Handles are emptied while the transform and components still exist, so none leads to a part
    // that is already freed.
    ExpireHandles();
    _transform.Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
}

std::string SceneObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetChildrenActive(bool isActive) {
    // The count is read anew in each round, as the hooks that `SetActive` runs may add or move
    // children.
    for (int i = 0; i < ChildCount(); ++i) {
        Child(i).SetActive(isActive);
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of that name is followed: if the first "Arm" has no "Hand", "Arm/Hand"
    // gives null even when a second "Arm" has one.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(name)));
    child.RefreshActivity();
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Objects at the top of the scene have its root as their parent, so null means a tree outside
    // the scene.
    if (_parent == nullptr) {
        throw InvalidOperationError(fmt::format("The template {} cannot be moved; copy it", _name));
    }
    // Starts at the new parent itself, so an object is also refused as its own parent. A cycle
    // would cut the subtree off from the scene.
    for (const SceneObject* above = parent; above != nullptr; above = above->_parent) {
        if (above == this) {
            throw InvalidOperationError(fmt::format("{} cannot be put inside itself", Path()));
        }
    }
    SceneObject& adopter = parent != nullptr ? *parent : Scene::Current()._root;
    // Under a parent that stands as the last one did, as a pool's anchors do, the local pose keeps the world pose.
    const bool mendsLocalPose =
        keepWorldPose && adopter._transform.LocalToWorld() != _parent->_transform.LocalToWorld();
    // Read before `Detach`, as the world pose derives from the old parent.
    const Vector3 position = mendsLocalPose ? _transform.Position() : Vector3{};
    const Quaternion rotation = mendsLocalPose ? _transform.Rotation() : kNoRotation;
    const Vector3 scale = mendsLocalPose ? _transform.Scale() : Vector3{};

    adopter.Adopt(Detach());

    if (mendsLocalPose) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // The local scale is corrected by the ratio of wanted to present: 1 under a parent scaled
        // by 4 shows as 4, so a wanted 2 gives 1 * 2 / 4 = 0.5. A product of zero would mean
        // dividing by zero, so the local scale then stays.
        if (const Vector3 now = _transform.Scale(); now.x * now.y * now.z > 0.0f) {
            _transform.SetLocalScale(_transform.LocalScale() * scale / now);
        }
    }
    // Comes last, so that hooks see the new parent and the final pose.
    RefreshActivity();
}

Component& SceneObject::Add(const Type& type) {
    std::unique_ptr<Object> object = type.createObject != nullptr ? type.createObject() : nullptr;
    if (dynamic_cast<Component*>(object.get()) == nullptr) {
        throw ArgumentError(type.name + " is not a component");
    }
    // Ownership passes only after the check above; an object that is no component is freed when
    // the exception leaves.
    Component& component = *_components.emplace_back(static_cast<Component*>(object.release()));
    // Owner and type are set before any hook can ask for them.
    component._owner = this;
    component._type = &type;
    component.CreateIfDue();
    component.RefreshActivity();
    return component;
}

void SceneObject::Destroy() {
    if (_parent == nullptr) {
        throw InvalidOperationError(fmt::format("The template {} cannot be destroyed", _name));
    }
    Scene::Current()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(double seconds, TimeBase base) {
    Timers::After(this, seconds, base, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes() {
    // The mark goes to the topmost object, the only level at which `Scene::Replace` looks for it,
    // so the whole tree around this object is kept.
    if (SceneObject* parent = Parent()) {
        parent->KeepAcrossScenes();
    } else {
        _isKeptAcrossScenes = true;
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    Type named;
    NameType(named, type);
    throw InvalidOperationError(fmt::format("{} has no {}", Path(), named.name));
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->CollectComponents(components);
    }
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform.MarkStale();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The siblings keep their order, and the caller becomes the owner.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // The whole subtree is switched before the first hook runs, so that hooks see a consistent scene.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    RunActivityHooks(affected);
}

void SceneObject::RunActivityHooks(const std::vector<Component*>& affected) {
    // Every `OnCreated` that is due runs before the first `OnActivated`, so components switched on
    // together can rely on each other being set up.
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->RefreshActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isTornDown && _parent != nullptr && _parent->_isActiveInHierarchy;
    // Where the flag stays the same, nothing below can change either, so the walk ends.
    // Deactivating a child of an inactive object thus runs no hooks.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
        if (!isActive) {
            component->StopAllRoutines();
        }
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::TearDown() {
    // Set first, so that no hook can switch the object on again with `SetActive`. The refresh then
    // deactivates the components before their own `TearDown`.
    _isTornDown = true;
    RefreshActivity();
    for (Component* component : ComponentsBelow()) {
        component->TearDown();
    }
}

void SceneObject::Remove(Component& component) {
    // The last hook runs while handles still lead to the component; they are emptied before it is
    // freed.
    component.TearDown();
    component.Expire();
    std::erase_if(_components, [&](const auto& own) { return own.get() == &component; });
}

}  // namespace engine
