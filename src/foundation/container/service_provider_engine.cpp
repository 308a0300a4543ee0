/*
 * Answers requests for services by finding their registrations and running the call sites made
 * from them, with caching left to the scope that is passed in. A single request takes the last
 * entity bound to the exact type, and falls back to building a list when that gives null and the
 * type is a `ServiceList`. Every public operation but `Dispose` that is defined here refuses to
 * work once the engine is disposed of.
 */
#include "foundation/container/service_provider_engine.h"

namespace foundation {

using engine::Boxed;
using engine::Type;
using engine::TypeOf;

void ServiceProviderEngine::Describe(engine::TypeBuilder<ServiceProviderEngine>& type) {
    type.Base<IServiceContainer, IServiceProvider, IServiceScopeFactory>();
}

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options) : _options(options) {
    if (options.Mode != ServiceContainerMode::RuntimeMultiThread) {
        throw engine::NotSupportedError("Mode");
    }
}

void ServiceProviderEngine::AddBuiltInServices() {
    for (const Type* type :
         {&TypeOf<IServiceProvider>(), &TypeOf<IServiceContainer>(), &TypeOf<IServiceScopeFactory>()}) {
        const auto entity =
            std::make_shared<ServiceEntity>(ServiceDescriptor<>(ServiceLifetime::Singleton, type, {{type}}));
        // The registry now holds shared pointers to the engine that owns it, which is the cycle
        // that `Release` breaks. `shared_from_this` throws unless a shared pointer already owns
        // the engine, so this can't be done in the constructor.
        entity->SetCallSite(std::make_unique<ConstantCallSite>(BoxService(shared_from_this())));
        _registry.AddServiceEntity(entity);
    }
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    _registry.AddServiceEntity(std::make_shared<ServiceEntity>(descriptor));
}

bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    return _registry.Remove(descriptor);
}

std::unique_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return std::make_unique<ServiceProviderEngineScope>(shared_from_this());
}

void ServiceProviderEngine::Dispose() {
    // Set before the scope goes, so that a service that asks for another one while it is being
    // disposed of gets an error, not a new instance.
    _disposed = true;
    _rootScope.Dispose();
}

Boxed ServiceProviderEngine::GetService(const Type& type, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    Boxed service = TryResolveExact(type, scope);
    // The exact type comes first, so a `ServiceList` that was itself registered wins over one put
    // together here. A registration that yields null also gets this far.
    return service.IsNull() ? TryResolveCollection(type, scope) : std::move(service);
}

std::vector<Boxed> ServiceProviderEngine::GetServices(const Type& type, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    // A copy of the collection: services that are registered or removed while these are being made
    // don't disturb the loop, and the copy keeps its entities alive.
    const ServiceEntityCollection bound = _registry.GetServiceEntityCollection(type);
    std::vector<Boxed> services;
    for (int i = 0; i < bound.Count(); ++i) {
        services.push_back(Instantiate(bound[i], scope));
    }
    return services;
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (_disposed) {
        throw engine::ObjectDisposedError("IServiceContainer");
    }
}

Boxed ServiceProviderEngine::Instantiate(ServiceEntity& entity, ServiceProviderEngineScope& scope) const {
    CallSiteChain chain;
    return UnboxService(_callSiteFactory.GetServiceCallSite(entity, chain).Accept(_callSiteResolver, scope));
}

Boxed ServiceProviderEngine::TryResolveExact(const Type& type, ServiceProviderEngineScope& scope) const {
    const ServiceEntityCollection bound = _registry.GetServiceEntityCollection(type);
    return bound.Empty() ? Boxed() : Instantiate(*bound.Last(), scope);
}

Boxed ServiceProviderEngine::TryResolveCollection(const Type& type, ServiceProviderEngineScope& scope) {
    if (!IsServiceCollectionType(type)) {
        return {};
    }
    const std::vector<Boxed> services = GetServices(ServiceTypeOf(type.element()), scope);
    // With nothing bound the answer is null, not an empty list. A bound service that came out null
    // still counts: three registrations of which one gives null make a list of three, with one
    // empty element.
    Boxed list = services.empty() ? Boxed() : Boxed::Create(type);
    for (const Boxed& service : services) {
        // The boxed element is a temporary that lives to the end of this statement, so its address
        // is good for the call.
        type.insert(list.Address(), nullptr, ToParameter(service, type.element()).Address());
    }
    return list;
}

}  // namespace foundation
