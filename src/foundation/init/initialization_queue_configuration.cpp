/*
 * Keeps the list of module classes that an initialization queue can run. Entries are stored as
 * full type names, and lookups, additions and removals go through the same name search.
 */
#include "foundation/init/initialization_queue_configuration.h"

namespace foundation {

void InitializationQueueConfiguration::ServiceBinding::Describe(engine::TypeBuilder<ServiceBinding>& type) {
    type.NestedIn<InitializationQueueConfiguration>();
    type.Field("serviceClass", &ServiceBinding::serviceClass);
}

void InitializationQueueConfiguration::Describe(engine::TypeBuilder<InitializationQueueConfiguration>& type) {
    type.Field("serviceBindings", &InitializationQueueConfiguration::serviceBindings);
}

// The pointer leads into the vector, so adding or removing a binding can invalidate it.
auto InitializationQueueConfiguration::GetBinding(const engine::Type* serviceClass) const -> const ServiceBinding* {
    if (serviceClass == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(serviceBindings, serviceClass->FullName(), &ServiceBinding::serviceClass);
    return found != serviceBindings.end() ? &*found : nullptr;
}

void InitializationQueueConfiguration::AddBinding(const engine::Type* serviceClass) {
    // Adding a class twice keeps a single entry, so its module is not listed twice.
    if (serviceClass != nullptr && GetBinding(serviceClass) == nullptr) {
        serviceBindings.push_back({serviceClass->FullName()});
    }
}

void InitializationQueueConfiguration::RemoveBinding(const engine::Type* serviceClass) {
    if (const ServiceBinding* binding = GetBinding(serviceClass)) {
        // The vector is contiguous, so subtracting its data pointer turns the found entry into an
        // index: the third entry gives 2.
        serviceBindings.erase(serviceBindings.begin() + (binding - serviceBindings.data()));
    }
}

}  // namespace foundation
