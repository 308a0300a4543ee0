#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace foundation {

/// For the components of pooled objects. The first two reach the active children too, the others only the object.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

/// The older pool: a stack of inactive copies of one template.
class LegacyObjectPool : public engine::Component {
public:
    using PreAction = std::function<void(engine::SceneObject&)>;

    static void Describe(engine::TypeBuilder<LegacyObjectPool>& type);

    /// The object must carry a `PoolableObjectInfo`.
    virtual void Push(engine::SceneObject& object);
    /// Null when the pool is empty and does not extend itself.
    virtual engine::SceneObject* Pop(const PreAction& preAction = {});
    virtual int GetObjectsCount() const { return GetStackLenght(); }

    int GetStackLenght() const { return static_cast<int>(stack.size()); }
    engine::SceneObject* PopObjectForUnload() { return PopObject(); }

    engine::Ref<engine::SceneObject> templateObject;
    engine::Ref<engine::Transform> Parent;
    int preInstantiateCount = 0;
    bool autoExtend = false;
    int currentCount = 0;

protected:
    void OnStart() override;
    virtual void PushObject(engine::SceneObject& object) { stack.emplace_back(object); }
    /// Passes over copies that were destroyed; null when none is left.
    virtual engine::SceneObject* PopObject();
    virtual engine::SceneObject& CreateNewObject();

private:
    std::vector<engine::Ref<engine::SceneObject>> stack;
};

/// Marks a copy as belonging to a pool.
class PoolableObjectInfo final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PoolableObjectInfo>& type);

    engine::Transform& CachedTransform() const { return GetTransform(); }
    /// Does nothing when it is in the pool already, or the pool is gone.
    void ReturnToPool();
    /// Without a pool, takes one whose template is this very object.
    void CheckPool();
    LegacyObjectPool& GetPool();

    engine::Ref<LegacyObjectPool> poolReference;
    bool inPool = false;

    // For the owner's own rules of when to return the object.
    float distanceToPutToPoolX = 0.0f;
    float distanceToPutToPoolRightX = 0.0f;
    float distanceToPutToPoolY = 0.0f;
    float distanceToPutToPoolZ = -30.0f;
    bool checkX = false;
    bool checkRightX = false;
    bool checkY = false;
    bool checkZ = true;
    bool isDisappearDistanceZFixed = false;
    bool checkLifeTime = false;
    float lifeTime = 0.0f;
    float lifeTimeCounter = 0.0f;
};

}  // namespace foundation
