/*
 * Maps templates to their pools and gives callers one way to clone and return objects. Pools
 * placed under the manager are registered in OnCreated; others are made on demand by
 * PoolForObject. Clone and ReturnToPool go by the PoolableObjectInfo on the object, and fall back
 * to plain copying and destroying without it.
 */
#include "foundation/pool/legacy_pool_manager.h"

#include "foundation/extensions/scene_object_extension.h"

namespace foundation {

using engine::SceneObject;

LegacyPoolManager& LegacyPoolManager::Instance() {
    LegacyPoolManager* registered = InstanceIfExist();
    return registered != nullptr ? *registered : engine::Scene::Create("PoolManager").Add<LegacyPoolManager>();
}

engine::Transform& LegacyPoolManager::PoolObjectsRoot() {
    // Made on first use, and again if the earlier root is gone.
    if (!poolObjectsRoot) {
        poolObjectsRoot = engine::Scene::Create("PoolObjectsRoot").GetTransform();
    }
    return *poolObjectsRoot;
}

LegacyObjectPool* LegacyPoolManager::FindPool(const SceneObject& templateObject) const {
    const auto found = poolMap.find(&templateObject);
    LegacyObjectPool* pool = found != poolMap.end() ? found->second.Get() : nullptr;
    // Another object may have come to stand where a destroyed template stood.
    return pool != nullptr && pool->templateObject.Get() == &templateObject ? pool : nullptr;
}

LegacyObjectPool& LegacyPoolManager::PoolForObject(SceneObject& templateObject) {
    if (LegacyObjectPool* known = FindPool(templateObject)) {
        return *known;
    }
    // A template named "Coin" gets a child object "CoinPool" below the manager.
    SceneObject& home = engine::Scene::Create(templateObject.Name() + "Pool");
    home.SetParent(&Owner());
    auto& pool = home.Add<LegacyObjectPool>();
    pool.templateObject = templateObject;
    // Nothing is made in advance, so without this the first Pop would return null.
    pool.autoExtend = true;
    // Assignment replaces an entry that FindPool turned down, where emplace would have kept it.
    poolMap[&templateObject] = pools.emplace_back(pool);
    return pool;
}

void LegacyPoolManager::RemoveObjectPool(const engine::Ref<LegacyObjectPool>& pool) {
    // A null reference removes nothing.
    if (pool) {
        std::erase(pools, pool);
        std::erase_if(poolMap, [&](const auto& entry) { return entry.second == pool; });
    }
}

void LegacyPoolManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    for (LegacyObjectPool* pool : SceneObjectExtension::FindActiveComponentsInChildren<LegacyObjectPool>(Owner())) {
        pools.emplace_back(pool);
        if (!pool->templateObject) {
            // The pool stays in the list but gets no map entry, having no template to be found by.
            CustomDebug::LogError("Missing template in pool : " + pool->Owner().Name(), pool);
        } else if (!poolMap.emplace(pool->templateObject.Get(), pool).second) {
            CustomDebug::LogError("Duplicate : " + pool->templateObject->Name(), pool);
        }
    }
}

SceneObject& ObjectPoolHelper::Clone(SceneObject& templateObject, bool autocreatepool,
                                     const LegacyObjectPool::PreAction& preAction) {
    SceneObject* pooled = nullptr;
    if (auto* info = templateObject.Get<PoolableObjectInfo>()) {
        // A template that is itself a pooled copy draws from the pool it came from; one without a
        // pool gets its own.
        pooled = info->GetPool().Pop(preAction);
    } else if (autocreatepool) {
        pooled = LegacyPoolManager::Instance().PoolForObject(templateObject).Pop(preAction);
    }
    // Also reached when the pool is empty and may not extend.
    return pooled != nullptr ? *pooled : engine::Scene::Copy(templateObject);
}

void ObjectPoolHelper::ReturnToPool(SceneObject& object) {
    auto* info = object.Get<PoolableObjectInfo>();
    info != nullptr ? info->ReturnToPool() : object.Destroy();
}

}  // namespace foundation
