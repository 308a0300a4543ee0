/*
 * Keeps the live objects in a tree under one hidden root and drives their hooks. Creating and
 * copying take effect at once, while destroying and loading are only noted until `EndFrame`, which
 * first clears away what is doomed and then swaps in the next scene. New contents are attached
 * inactive and switched on afterwards, so their hooks find them in place.
 */
#include "engine/scene/scene.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/project_settings.h"
#include "engine/core/guard.h"
#include "engine/scene/object_copier.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

SceneObject* FindActiveBelow(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        // Depth first: a match deep below one child comes before a later sibling of that child.
        if (SceneObject* found = child->Name() == name ? child.get() : FindActiveBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

int CountBelow(const SceneObject& parent) {
    int count = parent.ChildCount();
    for (const auto& child : parent.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

}  // namespace

Scene::Scene() {
    // The root has no parent to be active under, so `SpreadActivity` could never switch it on. Its
    // flag is set by hand, and the activity of all other objects derives from it.
    _root._isSceneRoot = true;
    _root._isActiveInHierarchy = true;
}

Scene::~Scene() {
    DestroyEverything();
}

SceneObject& Scene::Create(std::string name) {
    return Current()._root.AddChild(std::move(name));
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Current().AddInactiveCopy(original, parent);
    copy.RefreshActivity();
    return copy;
}

SceneObject& Scene::Copy(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    SceneObject& copy = Current().AddInactiveCopy(original, parent);
    // Set after attaching, since a world pose depends on the parent, and before `RefreshActivity`,
    // so that `OnCreated` already sees it.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.RefreshActivity();
    return copy;
}

SceneObject* Scene::FindObject(std::string_view name) {
    return FindActiveBelow(Current()._root, name);
}

int Scene::ObjectCount() {
    return CountBelow(Current()._root);
}

void Scene::Load(int buildIndex) {
    const std::vector<std::string>& scenes = ProjectSettings::Get().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw ArgumentOutOfRangeError("buildIndex");
    }
    Load(scenes[static_cast<std::size_t>(buildIndex)]);
}

void Scene::Load(std::string path) {
    // If several loads are asked for in one frame, the last one counts.
    Current()._nextScene = std::move(path);
}

void Scene::RunStartHooks() {
    // The list grows while it is walked: what one hook activates starts in the same frame.
    for (std::size_t i = 0; i < _waitingForStart.size(); ++i) {
        // Looked up by index, as a hook that adds to the list may move its storage. Components
        // destroyed since they were listed are passed over.
        if (Component* component = _waitingForStart[i].Get()) {
            component->StartIfDue();
        }
    }
    _waitingForStart.clear();
}

void Scene::RunHook(RepeatedHook hook) {
    _hookLists[static_cast<std::size_t>(hook)].ForEach([hook](Component& each) { each.RunRepeatedHook(hook); });
}

void Scene::NotifyPause(bool isPaused) {
    NotifyActive([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    NotifyActive([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::NotifyQuit() {
    NotifyActive([](Component& component) { component.OnQuit(); });
}

bool Scene::EndFrame() {
    DestroyDoomed();
    // Taken after the last hooks, so a load that they ask for still happens now. It is emptied
    // before `Replace`, so a load asked for by the new scene's hooks waits for the next frame's
    // end.
    const std::optional<std::string> path = std::exchange(_nextScene, std::nullopt);
    if (path) {
        Replace(*path);
    }
    return path.has_value();
}

void Scene::DestroyEverything() {
    // A last hook may still create something.
    while (_root.ChildCount() > 0) {
        for (const auto& object : _root.Children()) {
            // This only notes the object, so the list of children does not change while it is
            // walked. Objects kept across scenes go too.
            object->Destroy();
        }
        DestroyDoomed();
    }
}

SceneObject& Scene::AddInactiveCopy(const SceneObject& original, SceneObject* parent) {
    return (parent != nullptr ? *parent : _root).Adopt(CopyTree(original));
}

void Scene::NotifyActive(const std::function<void(Component&)>& hook) {
    for (Component* component : _root.ComponentsBelow()) {
        // Asked just before each call, as the hook of an earlier component may have deactivated
        // this one.
        if (component->IsActive()) {
            Guarded(component, [&] { hook(*component); });
        }
    }
}

void Scene::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The list is swapped out because last hooks may doom more, which then waits for the next
        // round of the outer loop.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                component->Owner().Remove(*component);
            }
        }
        // All last hooks run before anything is freed, so objects that die together can still reach each other.
        const std::vector<Ref<SceneObject>> objects = std::exchange(_doomedObjects, {});
        for (const Ref<SceneObject>& object : objects) {
            if (object) {
                object->TearDown();
            }
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) {
                // Dropping the returned pointer frees the object and all below it. The handle of
                // an object doomed twice, or together with its parent, is empty by its second
                // turn.
                object->Detach();
            }
        }
    }
}

void Scene::Replace(const std::string& path) {
    // Loaded and copied before anything is destroyed, so a failure here leaves the present scene
    // standing.
    const std::unique_ptr<SceneObject> contents = CopyTree(Assets::Load<Template>(path)->Root());

    for (const auto& object : _root.Children()) {
        if (!object->_isKeptAcrossScenes) {
            object->Destroy();
        }
    }
    DestroyDoomed();

    // Loading the same scene again keeps its template, and before the first load there is no path
    // to forget.
    if (const std::string left = std::exchange(_path, path); !left.empty() && left != path) {
        Assets::UnloadIfUnused(TypeOf<Template>(), left);
    }
    _name = std::filesystem::path(path).stem().string();
    _loadedAt = Time::Now();
    std::vector<Component*> components;
    for (auto& object : std::exchange(contents->_children, {})) {
        // Only the flags are switched here. The hooks wait until every top object is attached, so
        // the first object's `OnCreated` can find the last object.
        _root.Adopt(std::move(object)).SpreadActivity(components);
    }
    SceneObject::RunActivityHooks(components);
}

}  // namespace engine
