#pragma once

#include "foundation/container/call_sites.h"

namespace foundation {

/// Turns call sites into instances, by the rules of their lifetimes.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    engine::Boxed VisitTransientCallSite(const TransientCallSite& site, Scope& scope) const override;
    engine::Boxed VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) const override;
    engine::Boxed VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) const override;
    engine::Boxed VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) const override;
    engine::Boxed VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) const override;
    engine::Boxed VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) const override;
    engine::Boxed VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) const override;
};

}  // namespace foundation
