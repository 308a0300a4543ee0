#pragma once

#include <vector>

#include "foundation/container/service_factory.h"

namespace foundation {

enum class ServiceLifetime { Singleton, Scoped, Transient };

enum class ServiceBindingOptions {
    None,
    /// No other service may be bound to the abstraction.
    Exclusive,
    Default = None,
};

/// An abstraction by which a service is found.
struct ServiceBinding {
    template <class TAbstraction>
    static ServiceBinding To(ServiceBindingOptions options = ServiceBindingOptions::Default) {
        return {&engine::TypeOf<TAbstraction>(), options};
    }

    bool operator==(const ServiceBinding&) const = default;

    const engine::Type* Type = nullptr;
    ServiceBindingOptions Options = ServiceBindingOptions::Default;
};

/// The read-only view of a registration. With neither instance nor factory, the service is constructed.
class IServiceDescriptor {
public:
    ServiceLifetime Lifetime() const { return _lifetime; }
    const engine::Type* ImplementationType() const { return _implementationType; }
    const std::vector<ServiceBinding>& Bindings() const { return _abstractions; }
    engine::Boxed ImplementationInstance() const { return UnboxService(_instance); }
    const ServiceFactory& ImplementationFactory() const { return _factory; }

protected:
    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    const engine::Type* _implementationType = nullptr;
    std::vector<ServiceBinding> _abstractions;
    /// As `BoxService` gives it.
    engine::Boxed _instance;
    ServiceFactory _factory;
};

/// A registration under the type `TImplementation`; `ServiceDescriptor<>` takes the type at run time.
template <class TImplementation = void>
class ServiceDescriptor final : public IServiceDescriptor {
    static constexpr bool kIsUntyped = std::is_void_v<TImplementation>;

public:
    ServiceDescriptor(ServiceLifetime lifetime, const engine::Type* implementationType,
                      std::vector<ServiceBinding> bindings, ServiceFactory factory = {})
        requires kIsUntyped
    {
        Set(lifetime, implementationType, std::move(bindings), std::move(factory));
    }

    ServiceDescriptor(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings, ServiceFactory factory = {})
        requires(!kIsUntyped)
    {
        Set(lifetime, &engine::TypeOf<TImplementation>(), std::move(bindings), std::move(factory));
    }

    /// A singleton. Without a `TImplementation`, it is registered under its run-time type.
    template <class Instance>
        requires requires(Instance instance) { *instance; }
    ServiceDescriptor(const Instance& instance, std::vector<ServiceBinding> bindings) {
        _instance = BoxService(instance);
        const engine::Type* type = kIsUntyped ? ImplementationInstance().GetType() : &engine::TypeOf<TImplementation>();
        Set(ServiceLifetime::Singleton, type, std::move(bindings), {});
    }

private:
    void Set(ServiceLifetime lifetime, const engine::Type* type, std::vector<ServiceBinding> bindings,
             ServiceFactory factory) {
        _lifetime = lifetime;
        _implementationType = type;
        _abstractions = std::move(bindings);
        _factory = std::move(factory);
    }
};

}  // namespace foundation
