/*
 * Untyped helpers over `IServiceProvider` that turn a missing service into an error or an empty
 * optional. They look only at what the provider answers, so they work with a container and a scope
 * alike.
 */
#include "foundation/container/service_provider_extension.h"

#include "foundation/container/type_name_helper.h"

namespace foundation {

inline namespace ServiceProviderExtension {

void ThrowNoService(const engine::Type& type) {
    throw engine::InvalidOperationError("There is no service of type '" + TypeNameHelper::GetTypeDisplayName(type) +
                                        "'.");
}

engine::Boxed GetRequiredService(IServiceProvider& provider, const engine::Type& type) {
    engine::Boxed service = provider.GetService(type);
    // Null covers both a type that is not bound and a bound service that came out null.
    if (service.IsNull()) {
        ThrowNoService(type);
    }
    return service;
}

std::optional<std::vector<engine::Boxed>> GetServices(IServiceProvider& provider, const engine::Type& type) {
    std::vector<engine::Boxed> services = provider.GetServices(type);
    // Only an empty vector counts as none; a vector that holds null services is returned as it is.
    return services.empty() ? std::nullopt : std::optional(std::move(services));
}

std::vector<engine::Boxed> GetRequiredServices(IServiceProvider& provider, const engine::Type& type) {
    std::vector<engine::Boxed> services = provider.GetServices(type);
    if (services.empty()) {
        ThrowNoService(type);
    }
    return services;
}

}  // namespace ServiceProviderExtension

}  // namespace foundation
