#pragma once

#include "foundation/container/service_descriptor.h"

namespace foundation {

/// Registration in one call, with one binding.
inline namespace ServiceDescriptorExtensions {

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {}) {
    container.AddService(ServiceDescriptor<TImplementation>(
        ServiceLifetime::Singleton, {ServiceBinding::To<TAbstraction>(options)}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {}) {
    container.AddService(ServiceDescriptor<TImplementation>(
        ServiceLifetime::Scoped, {ServiceBinding::To<TAbstraction>(options)}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {}) {
    container.AddService(ServiceDescriptor<TImplementation>(
        ServiceLifetime::Transient, {ServiceBinding::To<TAbstraction>(options)}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, ServiceBindingOptions options = {}) {
    AddSingletonService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container, ServiceBindingOptions options = {}) {
    AddScopedService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container, ServiceBindingOptions options = {}) {
    AddTransientService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container,
                         const std::shared_ptr<std::type_identity_t<TImplementation>>& instance,
                         ServiceBindingOptions options = {}) {
    container.AddService(ServiceDescriptor<TImplementation>(instance, {ServiceBinding::To<TAbstraction>(options)}));
}

}  // namespace ServiceDescriptorExtensions

}  // namespace foundation
