#pragma once

#include "foundation/container/service_container_options.h"
#include "foundation/container/service_descriptor.h"

namespace foundation {

class ServiceProviderEngine;

/// The dependency-injection container. Safe from any thread. A class tells it about its interfaces and constructors
/// in its description:
///
///     static void Describe(engine::TypeBuilder<Till>& type) {
///         type.Base<ITill, IDisposable>();
///         type.Constructor<std::shared_ptr<IPrices>, ServiceList<IDiscount>>();
///     }
///
///     AddSingletonService<Till, ITill>(container);
///     std::shared_ptr<ITill> till = GetRequiredService<ITill>(container);
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(const ServiceContainerOptions& options = ServiceContainerOptions::Default);
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    /// Disposes of the container if nobody has.
    ~ServiceContainer() override;

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    engine::Boxed GetService(const engine::Type& type) override;
    std::vector<engine::Boxed> GetServices(const engine::Type& type) override;
    std::unique_ptr<IServiceScope> CreateScope() override;
    /// Child scopes are left to their owners.
    void Dispose() override;

private:
    std::shared_ptr<ServiceProviderEngine> _engine;
};

}  // namespace foundation
