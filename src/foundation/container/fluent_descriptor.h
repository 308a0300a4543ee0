#pragma once

#include "foundation/container/service_descriptor.h"

namespace foundation {

/// A registration that is put together step by step and then adds itself to its container, which must outlive it.
/// The container takes a copy, so later steps change nothing there.
class FluentDescriptorBase : public IServiceDescriptor {
public:
    explicit FluentDescriptorBase(IServiceContainer& container) : _container(&container) {}
    virtual ~FluentDescriptorBase() = default;

    void Apply() {
        Build();
        _container->AddService(*this);
    }

    void AsSingleton() { ApplyAs(ServiceLifetime::Singleton); }
    void AsScoped() { ApplyAs(ServiceLifetime::Scoped); }
    void AsTransient() { ApplyAs(ServiceLifetime::Transient); }

private:
    /// Fills in what was left out.
    virtual void Build() = 0;

    void ApplyAs(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        Apply();
    }

    IServiceContainer* _container;
};

/// The steps that every fluent descriptor has. Each answers the descriptor, so that they chain.
template <class TFluentInterface>
class IFluentGeneral : public FluentDescriptorBase {
public:
    using FluentDescriptorBase::FluentDescriptorBase;

    TFluentInterface& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return Self();
    }

    TFluentInterface& BindTo(const engine::Type& abstraction, ServiceBindingOptions options = {}) {
        _abstractions.push_back({&abstraction, options});
        return Self();
    }

    template <class TAbstraction>
    TFluentInterface& BindTo(ServiceBindingOptions options = {}) {
        return BindTo(engine::TypeOf<TAbstraction>(), options);
    }

    /// Takes a shared pointer, a handle or a boxed value.
    TFluentInterface& SetImplementationInstance(const auto& instance) {
        _instance = BoxService(instance);
        return Self();
    }

protected:
    TFluentInterface& Self() { return static_cast<TFluentInterface&>(*this); }
};

/// Registers under `T`. `ServiceFluentDescriptor<>` is told the type, or takes it from its instance.
template <class T = void>
class ServiceFluentDescriptor final : public IFluentGeneral<ServiceFluentDescriptor<T>> {
public:
    using IFluentGeneral<ServiceFluentDescriptor>::IFluentGeneral;

    ServiceFluentDescriptor& SetImplementationType(const engine::Type& type)
        requires std::is_void_v<T>
    {
        this->_implementationType = &type;
        return *this;
    }

    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(engine::TypeOf<TImplementation>());
    }

    ServiceFluentDescriptor& SetImplementationFactory(ServiceFactory factory) {
        this->_factory = std::move(factory);
        return *this;
    }

private:
    void Build() override {
        if (this->_implementationType == nullptr) {
            this->_implementationType =
                std::is_void_v<T> ? this->ImplementationInstance().GetType() : &engine::TypeOf<T>();
        }
    }
};

template <class T = void>
[[nodiscard]] ServiceFluentDescriptor<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<T>(container);
}

[[nodiscard]] inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container, const engine::Type& type) {
    return CreateService(container).SetImplementationType(type);
}

template <class T = void, class Instance>
[[nodiscard]] ServiceFluentDescriptor<T> CreateService(IServiceContainer& container, const Instance& instance) {
    return CreateService<T>(container).SetImplementationInstance(instance);
}

}  // namespace foundation
