#pragma once

#include <memory>
#include <vector>

#include "foundation/container/service_factory.h"

// A call site is the recipe by which one registration becomes an instance. None changes once it is made.
namespace foundation {

class ServiceProviderEngineScope;
struct TransientCallSite;
struct ScopedCallSite;
struct SingletonCallSite;
struct ActivatorCallSite;
struct ConstructorCallSite;
struct ConstantCallSite;
struct FactoryCallSite;

enum class CallSiteKind { Transient, Scope, Singleton, Activator, Constructor, Constant, Factory };

class ICallSiteVisitor {
public:
    using Scope = ServiceProviderEngineScope;

    virtual ~ICallSiteVisitor() = default;

    virtual engine::Boxed VisitTransientCallSite(const TransientCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) const = 0;
    virtual engine::Boxed VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) const = 0;
};

struct ICallSite {
    explicit ICallSite(CallSiteKind kind) : Kind(kind) {}
    virtual ~ICallSite() = default;

    engine::Boxed Accept(const ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const;

    const CallSiteKind Kind;
};

using CallSitePointer = std::unique_ptr<const ICallSite>;

struct TransientCallSite final : ICallSite {
    explicit TransientCallSite(CallSitePointer inner)
        : ICallSite(CallSiteKind::Transient), CallSite(std::move(inner)) {}

    CallSitePointer CallSite;
};

struct ScopedCallSite : ICallSite {
    ScopedCallSite(CallSitePointer inner, const engine::Type* key, CallSiteKind kind = CallSiteKind::Scope)
        : ICallSite(kind), CallSite(std::move(inner)), CacheKey(key) {}

    CallSitePointer CallSite;
    const engine::Type* CacheKey;
};

struct SingletonCallSite final : ScopedCallSite {
    SingletonCallSite(CallSitePointer inner, const engine::Type* key)
        : ScopedCallSite(std::move(inner), key, CallSiteKind::Singleton) {}
};

struct ActivatorCallSite final : ICallSite {
    explicit ActivatorCallSite(const engine::Type& type)
        : ICallSite(CallSiteKind::Activator), ImplementationType(type) {}

    const engine::Type& ImplementationType;
};

struct ConstructorCallSite final : ICallSite {
    ConstructorCallSite(const engine::Type& type, const engine::Constructor& constructor,
                        std::vector<const engine::Type*> serviceTypes)
        : ICallSite(CallSiteKind::Constructor),
          ImplementationType(type),
          ConstructorInfo(constructor),
          ServiceTypes(std::move(serviceTypes)) {}

    const engine::Type& ImplementationType;
    const engine::Constructor& ConstructorInfo;
    std::vector<const engine::Type*> ServiceTypes;
};

struct ConstantCallSite final : ICallSite {
    explicit ConstantCallSite(engine::Boxed instance)
        : ICallSite(CallSiteKind::Constant), ImplementationInstance(std::move(instance)) {}

    engine::Boxed ImplementationInstance;
};

struct FactoryCallSite final : ICallSite {
    explicit FactoryCallSite(ServiceFactory factory)
        : ICallSite(CallSiteKind::Factory), ImplementationFactory(std::move(factory)) {}

    ServiceFactory ImplementationFactory;
};

}  // namespace foundation
