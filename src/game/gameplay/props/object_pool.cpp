/*
 * Lends out copies of templates, in lists keyed by the template's address. There is no list of
 * free copies: the search takes the first inactive one, and a list grows by one when there is
 * none.
 */
#include "game/gameplay/props/object_pool.h"

#include "engine/scene/scene.h"

namespace game {

engine::Ref<ObjectPool> ObjectPool::Instance() {
    if (!instance) {
        instance = engine::Scene::Create("Object Pool").Add<ObjectPool>();
    }
    return instance;
}

void ObjectPool::SetupPoolObject(const ObjectRef& original, int count, engine::SceneObject* parent) {
    std::vector<ObjectRef> copies;
    for (int i = 0; i < count; ++i) {
        copies.emplace_back(engine::Scene::Copy(*original, parent))->SetActive(false);
    }
    pool[original.Get()] = std::move(copies);
}

ObjectPool::ObjectRef ObjectPool::GetObject(const ObjectRef& original) {
    if (!original) {
        return nullptr;
    }
    // A template that was never set up gets an empty list here, so `SetupPoolObject` is a way to
    // prepare copies, not a precondition.
    std::vector<ObjectRef>& copies = pool[original.Get()];
    for (ObjectRef copy : copies) {
        if (copy && !copy->IsActiveSelf()) {
            copy->SetActive(true);
            return copy;
        }
    }
    return copies.emplace_back(engine::Scene::Copy(*original));
}

void ObjectPool::DisableObject(const ObjectRef& original) {
    if (!original) {
        return;
    }
    for (const ObjectRef& copy : pool[original.Get()]) {
        if (copy) {
            copy->SetActive(false);
        }
    }
}

}  // namespace game
