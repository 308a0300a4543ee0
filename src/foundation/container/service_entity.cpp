#include "foundation/container/service_entity.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"

namespace foundation {

const ICallSite& ServiceEntity::SetCallSite(CallSitePointer callSite) {
    std::call_once(_callSiteSet, [&] {
        _ownedCallSite = std::move(callSite);
        _callSite.store(_ownedCallSite.get(), std::memory_order_release);
    });
    return *_ownedCallSite;
}

std::optional<ServiceBinding> ServiceEntity::TryGetServiceAbstraction(const engine::Type& type) const {
    const auto found = std::ranges::find(_abstractions.rbegin(), _abstractions.rend(), &type, &ServiceBinding::Type);
    return found != _abstractions.rend() ? std::optional(*found) : std::nullopt;
}

ServiceBinding ServiceEntity::GetServiceAbstraction(const engine::Type& type) const {
    const std::optional<ServiceBinding> binding = TryGetServiceAbstraction(type);
    if (!binding) {
        ThrowNotResolvableBy(type);
    }
    return *binding;
}

bool ServiceEntity::EqualsTo(const IServiceDescriptor& descriptor) const {
    return _lifetime == descriptor.Lifetime() && _implementationType == descriptor.ImplementationType() &&
           ImplementationInstance().Address() == descriptor.ImplementationInstance().Address() &&
           _factory == descriptor.ImplementationFactory() && _abstractions == descriptor.Bindings();
}

void ServiceEntity::Validate() const {
    if (_implementationType == nullptr) {
        throw engine::ArgumentNullError("ImplementationType");
    }
    if (_abstractions.empty()) {
        throw engine::ArgumentError("Bindings is null or empty.");
    }
    const engine::Type& type = *_implementationType;
    const bool isConcreteClass = type.kind == engine::TypeKind::Record && (type.create || !type.constructors.empty());
    if (!_instance.IsNull()) {
        ValidateInstance();
    } else if (!_factory && !isConcreteClass) {
        throw engine::ArgumentError(fmt::format("Cannot instantiate implementation type '{}'.", type.FullName()));
    }
    for (const ServiceBinding& binding : _abstractions) {
        if (!type.Is(*binding.Type)) {
            ThrowNotResolvableBy(*binding.Type);
        }
    }
}

void ServiceEntity::ValidateInstance() const {
    ValidateServiceImplementation(*_implementationType, ImplementationInstance());
    if (_factory) {
        throw engine::InvalidOperationError("Ambiguous between ImplementationInstance and ImplementationFactory.");
    }
    if (_lifetime != ServiceLifetime::Singleton) {
        throw engine::InvalidOperationError(
            "A service implementation defined by ImplementationInstance can only be a singleton.");
    }
}

void ServiceEntity::ThrowNotResolvableBy(const engine::Type& type) const {
    throw engine::InvalidCastError(fmt::format(
        "A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' "
        "inherits all required abstractions.",
        TypeNameHelper::GetTypeDisplayName(*_implementationType), TypeNameHelper::GetTypeDisplayName(type)));
}

}  // namespace foundation
