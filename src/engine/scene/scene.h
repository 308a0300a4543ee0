#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/stable_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every live object, calls the components' hooks, and replaces its contents when another scene is loaded.
class Scene final : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// A new, empty and active object at the top of the scene.
    static SceneObject& Create(std::string name);

    /// Copies a template or a live object, with all below it, to the top of the scene or under `parent`. The copy keeps
    /// the local pose, and references within the original lead within the copy. If it is active, its `OnCreated`
    /// and `OnActivated` have run when this returns.
    static SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
    /// As above, placed in the world before any hook runs.
    static SceneObject& Copy(const SceneObject& original, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);

    /// The first active object of that name, at any depth; null when there is none.
    static SceneObject* FindObject(std::string_view name);

    /// Every `T` on an active object, in file order. Walks the whole scene.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all = Current()._root.GetAllBelow<T>();
        std::erase_if(all, [](const T* found) { return !found->Owner().IsActiveInHierarchy(); });
        return all;
    }

    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    static const std::vector<std::unique_ptr<SceneObject>>& TopObjects() { return Current()._root.Children(); }
    static int ObjectCount();

    /// At the end of the frame, replaces all objects but those kept across scenes by those of another scene file.
    static void Load(int buildIndex);
    static void Load(std::string path);
    /// The file name of the loaded scene, without folder or ending.
    static const std::string& Name() { return Current()._name; }
    /// In game time.
    static float SecondsSinceLoad() { return static_cast<float>(Time::Now() - Current()._loadedAt); }

    // The application's side.
    void RunStartHooks();
    void RunHook(RepeatedHook hook);
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    /// Whether `EndFrame` will load another scene.
    bool IsLoadAsked() const { return _nextScene.has_value(); }
    /// Destroys what is doomed, then loads the scene that was asked for, and forgets the file of the one before unless
    /// it is in use elsewhere. True when a scene was loaded.
    bool EndFrame();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& AddInactiveCopy(const SceneObject& original, SceneObject* parent);
    void NotifyActive(const std::function<void(Component&)>& hook);
    void DestroyDoomed();
    void Replace(const std::string& path);

    SceneObject _root{""};
    std::string _path;
    std::string _name;
    double _loadedAt = 0.0;
    std::optional<std::string> _nextScene;
    std::array<StableList<Component>, kRepeatedHookCount> _hookLists;
    std::vector<Ref<Component>> _waitingForStart;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

}  // namespace engine
