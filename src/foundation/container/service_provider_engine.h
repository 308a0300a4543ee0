/*
 * Joins the registry, the call site machinery and the root scope into one container. Requests made
 * on the engine itself go to the root scope, while a child scope passes itself to the overloads
 * that take one. The engine must be owned by a shared pointer before `AddBuiltInServices` or
 * `CreateScope` is called, since both hand out shared ownership of it.
 */
#pragma once

#include "foundation/container/call_site_factory.h"
#include "foundation/container/call_site_resolver.h"
#include "foundation/container/service_container_options.h"
#include "foundation/container/service_provider_engine_scope.h"

namespace foundation {

/// The working object behind a `ServiceContainer`, and what services get when they ask for the container.
class ServiceProviderEngine final : public IServiceContainer,
                                    public std::enable_shared_from_this<ServiceProviderEngine> {
public:
    static void Describe(engine::TypeBuilder<ServiceProviderEngine>& type);

    explicit ServiceProviderEngine(const ServiceContainerOptions& options);

    /// From here on the engine owns itself, until `Release`.
    void AddBuiltInServices();
    // Drops the built-in entities and with them the engine's pointers to itself. A caller that
    // still needs the engine afterwards must hold a shared pointer of its own.
    void Release() { _registry.Clear(); }

    const ServiceContainerOptions& Options() const { return _options; }
    ServiceProviderEngineScope& RootScope() { return _rootScope; }

    int Count() const override { return _registry.Count(); }
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    engine::Boxed GetService(const engine::Type& type) override { return GetService(type, _rootScope); }
    std::vector<engine::Boxed> GetServices(const engine::Type& type) override { return GetServices(type, _rootScope); }
    std::unique_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    // `scope` is where the resolved services are cached and captured for disposal; the engine
    // checks its own disposal here, and the scope has checked its own before it calls.
    engine::Boxed GetService(const engine::Type& type, ServiceProviderEngineScope& scope);
    std::vector<engine::Boxed> GetServices(const engine::Type& type, ServiceProviderEngineScope& scope);

private:
    void ThrowIfDisposed() const;
    engine::Boxed Instantiate(ServiceEntity& entity, ServiceProviderEngineScope& scope) const;
    engine::Boxed TryResolveExact(const engine::Type& type, ServiceProviderEngineScope& scope) const;
    engine::Boxed TryResolveCollection(const engine::Type& type, ServiceProviderEngineScope& scope);

    ServiceContainerOptions _options;
    ServiceRegistry _registry;
    // Built from the two members above, so it must stay declared after them.
    CallSiteFactory _callSiteFactory{_registry, _options.AllowToInjectDefaults};
    CallSiteResolver _callSiteResolver;
    std::atomic<bool> _disposed = false;
    // Declared last, so it is destroyed first: its destructor disposes of services while the
    // registry and the call site factory still exist. Its constructor only stores the reference,
    // so the engine need not be complete yet.
    ServiceProviderEngineScope _rootScope{*this};
};

}  // namespace foundation
