#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/reflect/boxed.h"
#include "engine/scene/scene_object.h"

namespace foundation {

class Pool;
class UnitGroup;

/// For components that reset themselves when their object goes back to the pool.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// For the opposite moment. The pool leaves calling it to whoever takes the object.
class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

enum class PoolUnitStateType { None, Idle, Work };

/// One pooled thing: a scene object or a component, which its scene owns, or a plain value, which the unit owns.
class PoolUnit {
public:
    PoolUnit(engine::Object& target, const engine::Type& type);
    explicit PoolUnit(engine::Boxed target) : _plain(std::move(target)) {}

    /// Null once its scene has destroyed it.
    engine::Boxed Target() const;
    /// Null unless the target is itself a scene object.
    engine::SceneObject* GetTargetGo() const;
    /// The target, or the object that it is a component of; null for a plain value.
    engine::SceneObject* CarryingObject() const { return _object ? _carrier.Get() : nullptr; }

    void SetParentList(UnitGroup& list) { parentList = &list; }
    void Restore();

    PoolUnitStateType State = PoolUnitStateType::Idle;

private:
    engine::Ref<engine::Object> _object;
    // Found once, as a unit is taken and restored again and again.
    engine::Ref<engine::SceneObject> _carrier;
    const engine::Type* _objectType = nullptr;
    engine::Boxed _plain;
    UnitGroup* parentList = nullptr;
};

/// The units of one template or of one plain type. It must outlive their use, and its pool must outlive it.
class UnitGroup {
public:
    explicit UnitGroup(Pool& owner) : pool(owner) {}
    UnitGroup(const UnitGroup&) = delete;
    UnitGroup& operator=(const UnitGroup&) = delete;

    /// A second one is refused with a log line.
    void SetTemplate(const engine::SceneObject& newTemplate);
    void SetTemplate(const engine::Component& newTemplate) { SetTemplate(newTemplate.Owner()); }
    const engine::SceneObject* Template() const { return _template.Get(); }

    /// The one that has been idle longest, or a new one. Null when none can be made, or it is no `T`.
    template <class T>
    T* TakeUnit() {
        return Take(engine::TypeOf<T>()).template TryAs<T>();
    }
    /// Null for a scene object or a component when the template cannot give one.
    std::shared_ptr<PoolUnit> CreateNewUnit(const engine::Type& t);
    /// Only a unit at work is restored.
    void RestoreUnit(PoolUnit& unit);

private:
    engine::Boxed Take(const engine::Type& type);
    std::shared_ptr<PoolUnit> CopyTemplate(const engine::Type& type) const;

    Pool& pool;
    engine::Ref<const engine::SceneObject> _template;
    std::deque<std::shared_ptr<PoolUnit>> idleList;
    std::vector<std::shared_ptr<PoolUnit>> workList;
};

}  // namespace foundation
