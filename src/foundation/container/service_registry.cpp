/*
 * Keeps two maps in step under one lock: each entity by its implementation type, and for each
 * abstraction the collection of entities bound to it. Changes build new collections and put them
 * in place of the old, so one that was handed out earlier stays as it was. Entities are let go of
 * outside the lock, because their destruction may run a service's code.
 */
#include "foundation/container/service_registry.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"

namespace foundation {

int ServiceRegistry::Count() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_implementations.size());
}

void ServiceRegistry::AddServiceEntity(const ServiceEntityCollection::Entity& entity) {
    const engine::Type* type = entity->ImplementationType();
    if (type == nullptr) {
        throw engine::ArgumentNullError("ImplementationType");
    }
    const std::scoped_lock lock(_mutex);
    // One registration per implementation type, whatever it is bound to.
    if (_implementations.contains(type)) {
        throw engine::InvalidOperationError(
            fmt::format("Unable to add a new service of type '{}'. The service container already contains a service "
                        "with the same type.",
                        TypeNameHelper::GetTypeDisplayName(*type)));
    }
    // The new collections are gathered here first, since a later binding may still be refused. If
    // the second of two bindings throws, the first has not reached `_bindings` yet.
    std::vector<std::pair<const engine::Type*, ServiceEntityCollection>> changed;
    for (const ServiceBinding& binding : entity->Bindings()) {
        if (binding.Type == nullptr) {
            throw engine::ArgumentNullError("Type");
        }
        changed.emplace_back(binding.Type, BoundTo(binding.Type).CheckAndAdd(entity, binding));
    }
    for (auto& [abstraction, collection] : changed) {
        _bindings[abstraction] = std::move(collection);
    }
    _implementations.emplace(type, entity);
}

bool ServiceRegistry::Remove(const IServiceDescriptor& descriptor) {
    // Declared before the lock, so that a registered instance is destroyed after it is released.
    ServiceEntityCollection::Entity entity;
    const std::scoped_lock lock(_mutex);
    const auto found = _implementations.find(descriptor.ImplementationType());
    // A null implementation type is never stored, so such a descriptor simply isn't found. The
    // same type with other bindings or another lifetime is not removed either.
    if (found == _implementations.end() || !found->second->EqualsTo(descriptor)) {
        return false;
    }
    entity = std::move(found->second);
    _implementations.erase(found);
    for (const ServiceBinding& binding : entity->Bindings()) {
        // An abstraction that loses its last entity is erased, not kept with an empty collection.
        if (ServiceEntityCollection rest = BoundTo(binding.Type).Remove(entity); rest.Empty()) {
            _bindings.erase(binding.Type);
        } else {
            _bindings[binding.Type] = std::move(rest);
        }
    }
    return true;
}

ServiceEntityCollection ServiceRegistry::GetServiceEntityCollection(const engine::Type& abstraction) const {
    const std::scoped_lock lock(_mutex);
    return BoundTo(&abstraction);
}

void ServiceRegistry::Clear() {
    // Declared before the lock, so it is destroyed after the unlock; a service's destructor that
    // came back to the registry would otherwise block on this mutex. Clearing `_bindings` first
    // destroys no entity, as `_implementations` still holds them all.
    decltype(_implementations) dropped;
    const std::scoped_lock lock(_mutex);
    _bindings.clear();
    dropped.swap(_implementations);
}

// The caller must hold `_mutex`, which is not recursive and so can't be taken again here.
ServiceEntityCollection ServiceRegistry::BoundTo(const engine::Type* abstraction) const {
    const auto found = _bindings.find(abstraction);
    return found != _bindings.end() ? found->second : ServiceEntityCollection();
}

}  // namespace foundation
