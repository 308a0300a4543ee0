#pragma once

#include <optional>
#include <vector>

#include "foundation/container/call_site_chain.h"
#include "foundation/container/service_registry.h"

namespace foundation {

/// Works out call sites. A class's constructors are those that it describes; if it describes none, its default one.
class CallSiteFactory {
public:
    CallSiteFactory(const ServiceRegistry& registry, bool allowToInjectDefaults)
        : _registry(registry), _requireServiceExistance(!allowToInjectDefaults) {}

    /// The entity's call site, built on first need. No lock is held while building, which runs no code of a service:
    /// threads that race for one may each build it, and threads that enter a circle from both ends both find it.
    const ICallSite& GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain) const;

private:
    using Types = std::vector<const engine::Type*>;

    CallSitePointer CreateCallSite(const ServiceEntity& entity, CallSiteChain& chain) const;
    CallSitePointer CreateConstructorCallSite(const engine::Type& type, CallSiteChain& chain) const;
    static CallSitePointer ApplyLifetime(CallSitePointer callSite, const engine::Type* key, ServiceLifetime lifetime);

    /// None when a parameter cannot be served.
    std::optional<Types> GetServiceTypes(const engine::Constructor& constructor, CallSiteChain& chain) const;
    // Each answers whether there is such a service, and builds its call site, which throws for a circle.
    bool CheckCircularDependency(const engine::Type& serviceType, CallSiteChain& chain) const;
    bool CheckServiceExact(const engine::Type& serviceType, CallSiteChain& chain) const;
    bool CheckServiceCollection(const engine::Type& serviceType, CallSiteChain& chain) const;

    const ServiceRegistry& _registry;
    bool _requireServiceExistance;
};

}  // namespace foundation
