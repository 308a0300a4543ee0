#include "foundation/container/call_sites.h"

namespace foundation {

engine::Boxed ICallSite::Accept(const ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    switch (Kind) {
        case CallSiteKind::Transient:
            return visitor.VisitTransientCallSite(static_cast<const TransientCallSite&>(*this), scope);
        case CallSiteKind::Scope:
            return visitor.VisitScopedCallSite(static_cast<const ScopedCallSite&>(*this), scope);
        case CallSiteKind::Singleton:
            return visitor.VisitSingletonCallSite(static_cast<const SingletonCallSite&>(*this), scope);
        case CallSiteKind::Activator:
            return visitor.VisitActivatorCallSite(static_cast<const ActivatorCallSite&>(*this), scope);
        case CallSiteKind::Constructor:
            return visitor.VisitConstructorCallSite(static_cast<const ConstructorCallSite&>(*this), scope);
        case CallSiteKind::Constant:
            return visitor.VisitConstantCallSite(static_cast<const ConstantCallSite&>(*this), scope);
        case CallSiteKind::Factory:
            return visitor.VisitFactoryCallSite(static_cast<const FactoryCallSite&>(*this), scope);
    }
    throw engine::ArgumentOutOfRangeError("Kind");
}

}  // namespace foundation
