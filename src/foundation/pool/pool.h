#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "foundation/pool/unit_group.h"

namespace foundation {

class PoolManager;

/// Copies of templates that are parked under the manager's anchors and used again.
class Pool {
public:
    explicit Pool(PoolManager& manager) : poolManager(manager) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    PoolManager& Manager() const { return poolManager; }

    engine::SceneObject& TakeSceneObject(const engine::SceneObject& templateObject);
    /// False when `target` was not taken from this pool.
    bool Restore(const void* target);
    void MarkUnit(const void* target, const std::shared_ptr<PoolUnit>& holder);

    /// The units ever made.
    int CreatedCount = 0;

private:
    PoolManager& poolManager;
    /// Several for one address when a template has come to stand where a destroyed one stood.
    std::unordered_multimap<const engine::SceneObject*, UnitGroup> poolCache;
    std::unordered_map<const void*, std::weak_ptr<PoolUnit>> unitGroupMark;
};

/// The named pools of the process. Its anchors are objects of the current scene, made again when they have died.
class PoolManager {
public:
    static PoolManager& Instance();

    /// The default pool.
    foundation::Pool& Pool() { return MakePool("Pool"); }
    foundation::Pool& MakePool(const std::string& poolName);

    engine::Transform& WorkAnchor();
    /// Inactive, and so is all that is parked under it.
    engine::Transform& IdleAnchor();

private:
    PoolManager() { MakeMissingAnchors(); }
    void MakeMissingAnchors();

    std::map<std::string, foundation::Pool> pools;
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _work;
    engine::Ref<engine::SceneObject> _idle;
};

}  // namespace foundation
