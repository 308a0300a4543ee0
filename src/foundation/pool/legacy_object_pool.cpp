/*
 * Hands out copies of a template and takes them back for reuse. Push marks, stacks, notifies,
 * parks and deactivates an object; Pop takes one from the stack or makes one, then activates,
 * unmarks, prepares and notifies it. PoolableObjectInfo ties each copy to its pool and holds the
 * inPool flag that ReturnToPool relies on.
 */
#include "foundation/pool/legacy_object_pool.h"

#include "foundation/extensions/scene_object_extension.h"
#include "foundation/pool/legacy_pool_manager.h"

namespace foundation {
namespace {

using engine::SceneObject;
using Notice = void (IPoolCallback::*)();

constexpr engine::Vector3 kParkingPosition{0.0f, 0.0f, -1000.0f};

void Notify(const SceneObject& object, Notice forAll, Notice forTop) {
    // Only active components are found here, so both callers must notify while the object is
    // active.
    for (IPoolCallback* callback : SceneObjectExtension::FindActiveComponentsInChildren<IPoolCallback>(object)) {
        (callback->*forAll)();
    }
    for (IPoolCallback* callback : SceneObjectExtension::GetComponents<IPoolCallback>(object)) {
        (callback->*forTop)();
    }
}

}  // namespace

void LegacyObjectPool::Describe(engine::TypeBuilder<LegacyObjectPool>& type) {
    type.Field("template", &LegacyObjectPool::templateObject);
    type.Field("preInstantiateCount", &LegacyObjectPool::preInstantiateCount);
    type.Field("autoExtend", &LegacyObjectPool::autoExtend);
}

void LegacyObjectPool::Push(SceneObject& object) {
    // Set before the callbacks run, so a ReturnToPool call from inside one does nothing.
    object.Require<PoolableObjectInfo>().inPool = true;
    PushObject(object);
    Notify(object, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);

    object.GetTransform().SetPosition(kParkingPosition);
    // Parent is set in OnStart; a pool without one parks its objects under the manager's shared
    // root.
    SceneObject& home = (Parent ? *Parent : LegacyPoolManager::Instance().PoolObjectsRoot()).Owner();
    if (object.Parent() != &home) {
        object.SetParent(&home);
    }
    // Has to follow Notify, which would otherwise miss the components it looks for among active
    // children.
    object.SetActive(false);
    currentCount = GetObjectsCount();
}

SceneObject* LegacyObjectPool::Pop(const PreAction& preAction) {
    SceneObject* object = PopObject();
    if (object == nullptr && !autoExtend) {
        return nullptr;
    }
    if (object == nullptr) {
        object = &CreateNewObject();
    }
    object->SetActive(true);
    object->Require<PoolableObjectInfo>().inPool = false;
    if (preAction) {
        // Runs on the active object before its callbacks, so they see what it set up. A reused
        // object still stands at the parking position until something moves it.
        preAction(*object);
    }
    Notify(*object, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
    currentCount = GetObjectsCount();
    return object;
}

void LegacyObjectPool::OnStart() {
    // Must precede the loop, so that Push puts the new copies under this pool. Those copies get
    // the return callbacks before their first pop.
    Parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i) {
        Push(CreateNewObject());
    }
}

SceneObject* LegacyObjectPool::PopObject() {
    SceneObject* object = nullptr;
    // With A below a destroyed B on the stack, the first round drops B and the second returns A.
    while (object == nullptr && !stack.empty()) {
        object = stack.back().Get();
        stack.pop_back();
    }
    return object;
}

SceneObject& LegacyObjectPool::CreateNewObject() {
    if (!templateObject) {
        throw engine::Error("Missing template in pool : " + Owner().Name());
    }
    SceneObject& copy = engine::Scene::Copy(*templateObject);
    engine::Ref<PoolableObjectInfo> info;
    // This link is what later leads the copy back here through ReturnToPool.
    SceneObjectExtension::GetRequiredComponent(copy, info).poolReference = this;
    return copy;
}

void PoolableObjectInfo::Describe(engine::TypeBuilder<PoolableObjectInfo>& type) {
    using Self = PoolableObjectInfo;
    type.Field("poolReference", &Self::poolReference);
    type.Field("distanceToPutToPoolX", &Self::distanceToPutToPoolX);
    type.Field("distanceToPutToPoolRightX", &Self::distanceToPutToPoolRightX);
    type.Field("distanceToPutToPoolY", &Self::distanceToPutToPoolY);
    type.Field("distanceToPutToPoolZ", &Self::distanceToPutToPoolZ);
    type.Field("checkX", &Self::checkX);
    type.Field("checkRightX", &Self::checkRightX);
    type.Field("checkY", &Self::checkY);
    type.Field("checkZ", &Self::checkZ);
    type.Field("isDisappearDistanceZFixed", &Self::isDisappearDistanceZFixed);
    type.Field("checkLifeTime", &Self::checkLifeTime);
    type.Field("lifeTime", &Self::lifeTime);
}

void PoolableObjectInfo::ReturnToPool() {
    // The inPool test keeps one object from being stacked twice, and so from being handed to two
    // users.
    if (poolReference && !inPool) {
        poolReference->Push(Owner());
    }
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference) {
        poolReference = LegacyPoolManager::Instance().PoolForObject(Owner());
    }
}

LegacyObjectPool& PoolableObjectInfo::GetPool() {
    // Leaves poolReference set, since PoolForObject makes a pool when it finds none.
    CheckPool();
    return *poolReference;
}

}  // namespace foundation
