#pragma once

#include <unordered_map>

#include "foundation/pool/legacy_object_pool.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace foundation {

/// Knows the pool of each template: those placed below it, and those it makes.
class LegacyPoolManager final : public SingletonBehaviour<LegacyPoolManager> {
public:
    /// Unlike other singletons it belongs to its scene, and is made again in the next.
    static LegacyPoolManager& Instance();

    engine::Transform& PoolObjectsRoot();
    /// Null when there is none.
    LegacyObjectPool* FindPool(const engine::SceneObject& templateObject) const;
    LegacyObjectPool& PoolForObject(engine::SceneObject& templateObject);
    void RemoveObjectPool(const engine::Ref<LegacyObjectPool>& pool);

private:
    void OnCreated() override;

    std::vector<engine::Ref<LegacyObjectPool>> pools;
    std::unordered_map<const engine::SceneObject*, engine::Ref<LegacyObjectPool>> poolMap;
    engine::Ref<engine::Transform> poolObjectsRoot;
};

namespace ObjectPoolHelper {

/// A copy from the template's pool; a plain one, which `preAction` does not see, when no pool gives one.
engine::SceneObject& Clone(engine::SceneObject& templateObject, bool autocreatepool = false,
                           const LegacyObjectPool::PreAction& preAction = {});
/// Destroys an object that is not a pool's.
void ReturnToPool(engine::SceneObject& object);

}  // namespace ObjectPoolHelper

}  // namespace foundation
