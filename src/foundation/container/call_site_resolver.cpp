#include "foundation/container/call_site_resolver.h"

#include "foundation/container/service_provider_engine.h"

namespace foundation {

using engine::Boxed;

Boxed CallSiteResolver::VisitTransientCallSite(const TransientCallSite& site, Scope& scope) const {
    Boxed service = site.CallSite->Accept(*this, scope);
    if (scope.Engine().Options().CaptureDisposableTransientServices) {
        scope.CaptureDisposable(service);
    }
    return service;
}

Boxed CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) const {
    return scope.GetOrCreate(site, *this);
}

Boxed CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) const {
    return VisitScopedCallSite(site, scope.Engine().RootScope());
}

Boxed CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& site, Scope& /*scope*/) const {
    return Boxed::Create(site.ImplementationType);
}

Boxed CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) const {
    std::vector<Boxed> arguments;
    std::vector<void*> addresses;
    for (std::size_t i = 0; i < site.ServiceTypes.size(); ++i) {
        const Boxed service = scope.Engine().GetService(*site.ServiceTypes[i], scope);
        arguments.push_back(ToParameter(service, site.ConstructorInfo.parameters[i]()));
        addresses.push_back(arguments.back().Address());
    }
    return {site.ImplementationType, site.ConstructorInfo.invoke(addresses)};
}

Boxed CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& site, Scope& /*scope*/) const {
    return site.ImplementationInstance;
}

Boxed CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) const {
    return site.ImplementationFactory.Make(scope);
}

}  // namespace foundation
