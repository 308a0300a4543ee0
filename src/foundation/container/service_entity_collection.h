#pragma once

#include <memory>
#include <vector>

#include "foundation/container/service_entity.h"

namespace foundation {

/// The entities bound to one abstraction, in the order of their registration. A value that is never changed in place,
/// so that a reader's copy stays whole without a lock.
class ServiceEntityCollection {
public:
    using Entity = std::shared_ptr<ServiceEntity>;

    bool Empty() const { return Count() == 0; }
    int Count() const { return _entities ? static_cast<int>(_entities->size()) : 0; }
    /// Null when empty.
    ServiceEntity* Last() const { return Empty() ? nullptr : _entities->back().get(); }
    ServiceEntity& operator[](int index) const;

    /// An `InvalidOperationError` when either side wants the abstraction for itself.
    [[nodiscard]] ServiceEntityCollection CheckAndAdd(const Entity& entity, const ServiceBinding& binding) const;
    [[nodiscard]] ServiceEntityCollection CheckAndAdd(const Entity& entity, const engine::Type& abstraction) const;
    [[nodiscard]] ServiceEntityCollection Add(const Entity& entity, ServiceBindingOptions options) const;
    [[nodiscard]] ServiceEntityCollection Remove(const Entity& entity) const;

private:
    std::vector<Entity> CopyOfEntities() const { return _entities ? *_entities : std::vector<Entity>(); }
    static ServiceEntityCollection Of(std::vector<Entity> entities, ServiceBindingOptions options);

    std::shared_ptr<const std::vector<Entity>> _entities;
    /// Those of the binding that was added last.
    ServiceBindingOptions _bindingOptions = ServiceBindingOptions::None;
};

}  // namespace foundation
