/*
 * Typed forms of the provider's requests, each built on the one before: the required forms call
 * the optional ones and throw on none. The lists are asked for as a `ServiceList<T>` through
 * `GetService`, not through the provider's `GetServices`.
 */
#pragma once

#include <optional>

#include "foundation/container/service_interfaces.h"

namespace foundation {

// Inline, so that callers in or using `foundation` need not name this namespace.
inline namespace ServiceProviderExtension {

[[noreturn]] void ThrowNoService(const engine::Type& type);

// The required forms throw `InvalidOperationError` where the others answer none.
engine::Boxed GetRequiredService(IServiceProvider& provider, const engine::Type& type);
std::optional<std::vector<engine::Boxed>> GetServices(IServiceProvider& provider, const engine::Type& type);
std::vector<engine::Boxed> GetRequiredServices(IServiceProvider& provider, const engine::Type& type);

/// Null also when the service is not described as a `T`.
template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    return provider.GetService(engine::TypeOf<T>()).template SharedAs<T>();
}

template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    std::shared_ptr<T> service = GetService<T>(provider);
    // A service that is bound but not described as a `T` also ends here, and is reported as
    // missing.
    if (!service) {
        ThrowNoService(engine::TypeOf<T>());
    }
    return service;
}

template <class T>
std::optional<ServiceList<T>> GetServices(IServiceProvider& provider) {
    const auto services = GetService<ServiceList<T>>(provider);
    // The elements are copied out of the shared list. A registered list that is empty gives an
    // optional that holds an empty list, which `GetRequiredServices` accepts.
    return services ? std::optional(*services) : std::nullopt;
}

template <class T>
ServiceList<T> GetRequiredServices(IServiceProvider& provider) {
    std::optional<ServiceList<T>> services = GetServices<T>(provider);
    if (!services) {
        // Names the element type, not the list, as that is what has to be registered.
        ThrowNoService(engine::TypeOf<T>());
    }
    return *std::move(services);
}

}  // namespace ServiceProviderExtension

}  // namespace foundation
