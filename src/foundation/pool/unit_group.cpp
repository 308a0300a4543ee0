/*
 * Units circulate between two lists of their group. Taking one pops the front of the idle list, or
 * makes a unit when that list is empty, and puts it on the work list; restoring pushes it onto the
 * back of the idle list. A unit with a scene object is also moved under the matching anchor each
 * time. Scenes may destroy pooled objects on their own, so dead units are swept out as units are
 * taken.
 */
#include "foundation/pool/unit_group.h"

#include "engine/core/log.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/pool/pool.h"

namespace foundation {

using engine::Boxed;
using engine::SceneObject;

// The type pointer tells the two kinds apart: only units built from a scene object or a component
// have it. Their box is rebuilt at each call from the watched reference, so it reflects a
// destruction at once.
Boxed PoolUnit::Target() const {
    return _objectType != nullptr ? Boxed::Borrowing(*_objectType, _objectType->fromObject(_object.Get())) : _plain;
}

namespace {

SceneObject* CarrierOf(engine::Object& target) {
    const auto* component = dynamic_cast<engine::Component*>(&target);
    return component != nullptr ? &component->Owner() : dynamic_cast<SceneObject*>(&target);
}

}  // namespace

PoolUnit::PoolUnit(engine::Object& target, const engine::Type& type)
    : _object(target), _carrier(CarrierOf(target)), _objectType(&type) {}

// For a component the carrier is its owner, a different object, so the comparison fails and the
// result is null.
SceneObject* PoolUnit::GetTargetGo() const {
    SceneObject* carrier = CarryingObject();
    return carrier == _object.Get() ? carrier : nullptr;
}

void PoolUnit::Restore() {
    if (parentList != nullptr) {
        parentList->RestoreUnit(*this);
    }
}

void UnitGroup::SetTemplate(const SceneObject& newTemplate) {
    if (_template) {
        engine::Log::Error("You can't reset the template!");
    } else {
        _template = &newTemplate;
    }
}

std::shared_ptr<PoolUnit> UnitGroup::CreateNewUnit(const engine::Type& t) {
    auto unit = t.fromObject != nullptr ? CopyTemplate(t) : std::make_shared<PoolUnit>(Boxed::Create(t));
    if (unit) {
        ++pool.CreatedCount;
        pool.MarkUnit(unit->Target().Address(), unit);
    }
    return unit;
}

// A unit that is already idle is not on the work list, so restoring it twice changes nothing.
void UnitGroup::RestoreUnit(PoolUnit& unit) {
    const auto found = std::ranges::find(workList, &unit, &std::shared_ptr<PoolUnit>::get);
    if (found == workList.end()) {
        return;
    }
    idleList.push_back(std::move(*found));
    workList.erase(found);
    unit.State = PoolUnitStateType::Idle;
    // Both lists and the state are settled before the callbacks run, so a callback that restores
    // this same unit again returns early. The move under the inactive anchor comes last.
    if (SceneObject* object = unit.CarryingObject()) {
        for (IPoolRestorable* restorable : SceneObjectExtension::GetComponents<IPoolRestorable>(*object)) {
            restorable->Restore();
        }
        object->SetParent(&pool.Manager().IdleAnchor().Owner());
    }
}

Boxed UnitGroup::Take(const engine::Type& type) {
    const auto isDead = [](const std::shared_ptr<PoolUnit>& each) { return each->Target().IsNull(); };
    // Only the dead at the front go. With dead, dead, live, dead, the first two are erased and the
    // last waits until it reaches the front. Afterwards the front is alive or the list is empty.
    idleList.erase(idleList.begin(), std::ranges::find_if_not(idleList, isDead));

    std::shared_ptr<PoolUnit> unit;
    if (idleList.empty()) {
        std::erase_if(workList, isDead);
        unit = CreateNewUnit(type);
    } else {
        unit = std::move(idleList.front());
        idleList.pop_front();
    }
    if (!unit) {
        return {};
    }
    unit->SetParentList(*this);
    unit->State = PoolUnitStateType::Work;
    workList.push_back(unit);
    if (SceneObject* object = unit->CarryingObject()) {
        object->SetParent(&pool.Manager().WorkAnchor().Owner());
    }
    return unit->Target();
}

std::shared_ptr<PoolUnit> UnitGroup::CopyTemplate(const engine::Type& type) const {
    const bool wantsObject = &type == &engine::TypeOf<SceneObject>();
    // The template is checked before it is copied, so a missing component leaves no stray copy in
    // the scene, and the dereference at the end can rely on the copy having one.
    if (!_template || (!wantsObject && SceneObjectExtension::GetComponent(*_template, type) == nullptr)) {
        return nullptr;
    }
    SceneObject& copy = engine::Scene::Copy(*_template);
    if (wantsObject) {
        return std::make_shared<PoolUnit>(copy, type);
    }
    return std::make_shared<PoolUnit>(*SceneObjectExtension::GetComponent(copy, type), type);
}

}  // namespace foundation
