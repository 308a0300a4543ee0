#pragma once

#include <mutex>
#include <unordered_map>

#include "foundation/container/service_entity_collection.h"

namespace foundation {

/// The container's registrations, by implementation and by abstraction. Safe from any thread; no code of a service runs
/// under its lock.
class ServiceRegistry {
public:
    int Count() const;
    /// A refusal leaves the registry as it was.
    void AddServiceEntity(const ServiceEntityCollection::Entity& entity);
    bool Remove(const IServiceDescriptor& descriptor);
    ServiceEntityCollection GetServiceEntityCollection(const engine::Type& abstraction) const;
    void Clear();

private:
    ServiceEntityCollection BoundTo(const engine::Type* abstraction) const;

    mutable std::mutex _mutex;
    std::unordered_map<const engine::Type*, ServiceEntityCollection::Entity> _implementations;
    /// Kept up to date by every change, so an abstraction that is not here is bound by nobody.
    std::unordered_map<const engine::Type*, ServiceEntityCollection> _bindings;
};

}  // namespace foundation
