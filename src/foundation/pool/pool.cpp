/*
 * Finds or makes the group of units for a template, and the named pools and anchor objects around
 * them. TakeSceneObject draws from a group, MarkUnit records which unit holds a target, and
 * Restore uses that record to give the unit back.
 */
#include "foundation/pool/pool.h"

#include "engine/scene/scene.h"

namespace foundation {

engine::SceneObject& Pool::TakeSceneObject(const engine::SceneObject& templateObject) {
    const auto [first, last] = poolCache.equal_range(&templateObject);
    // Several groups can share one address; those whose template is gone are passed over, and a
    // new group is added if none is left.
    auto group = std::find_if(first, last, [](const auto& entry) { return entry.second.Template() != nullptr; });
    if (group == last) {
        group = poolCache.emplace(&templateObject, *this);
        group->second.SetTemplate(templateObject);
    }
    return *group->second.TakeUnit<engine::SceneObject>();
}

bool Pool::Restore(const void* target) {
    const auto found = unitGroupMark.find(target);
    // The marks do not own their units, so a unit may have ended since it was marked.
    const std::shared_ptr<PoolUnit> unit = found != unitGroupMark.end() ? found->second.lock() : nullptr;
    if (!unit || unit->Target().IsNull()) {
        return false;
    }
    unit->Restore();
    return true;
}

void Pool::MarkUnit(const void* target, const std::shared_ptr<PoolUnit>& holder) {
    // Each new mark first clears out the expired ones, which keeps the map from growing with dead
    // entries.
    std::erase_if(unitGroupMark, [](const auto& entry) { return entry.second.expired(); });
    unitGroupMark[target] = holder;
}

PoolManager& PoolManager::Instance() {
    static PoolManager instance;
    return instance;
}

Pool& PoolManager::MakePool(const std::string& poolName) {
    // A known name returns the existing pool.
    return pools.try_emplace(poolName, *this).first->second;
}

engine::Transform& PoolManager::WorkAnchor() {
    MakeMissingAnchors();
    return _work->GetTransform();
}

engine::Transform& PoolManager::IdleAnchor() {
    MakeMissingAnchors();
    return _idle->GetTransform();
}

void PoolManager::MakeMissingAnchors() {
    // The root comes first because the other two are added as its children.
    if (!_root) {
        _root = engine::Scene::Create("PoolManager");
    }
    if (!_work) {
        _work = _root->AddChild("Work");
    }
    if (!_idle) {
        _idle = _root->AddChild("Idle");
        _idle->SetActive(false);
    }
}

}  // namespace foundation
