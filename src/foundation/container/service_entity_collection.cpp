#include "foundation/container/service_entity_collection.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"

namespace foundation {

ServiceEntity& ServiceEntityCollection::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw engine::ArgumentOutOfRangeError("index");
    }
    return *(*_entities)[static_cast<std::size_t>(index)];
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(const Entity& entity,
                                                             const ServiceBinding& binding) const {
    const auto refusal = [&](std::string_view what, std::string_view holder) {
        return engine::InvalidOperationError(
            fmt::format("Unable to make {} between a service of type '{}' and a service abstraction of type '{}' "
                        "because the abstraction is already reserved by {}.",
                        what, TypeNameHelper::GetTypeDisplayName(*entity->ImplementationType()),
                        TypeNameHelper::GetTypeDisplayName(*binding.Type), holder));
    };
    if (_bindingOptions == ServiceBindingOptions::Exclusive) {
        throw refusal("a binding", "another service and marked as exclusive");
    }
    if (binding.Options == ServiceBindingOptions::Exclusive && !Empty()) {
        throw refusal("an exclusive binding", "other services");
    }
    return Add(entity, binding.Options);
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(const Entity& entity,
                                                             const engine::Type& abstraction) const {
    return CheckAndAdd(entity, entity->GetServiceAbstraction(abstraction));
}

ServiceEntityCollection ServiceEntityCollection::Add(const Entity& entity, ServiceBindingOptions options) const {
    std::vector<Entity> entities = CopyOfEntities();
    entities.push_back(entity);
    return Of(std::move(entities), options);
}

ServiceEntityCollection ServiceEntityCollection::Remove(const Entity& entity) const {
    std::vector<Entity> entities = CopyOfEntities();
    std::erase(entities, entity);
    return Of(std::move(entities), _bindingOptions);
}

ServiceEntityCollection ServiceEntityCollection::Of(std::vector<Entity> entities, ServiceBindingOptions options) {
    ServiceEntityCollection collection;
    collection._entities = std::make_shared<const std::vector<Entity>>(std::move(entities));
    collection._bindingOptions = options;
    return collection;
}

}  // namespace foundation
