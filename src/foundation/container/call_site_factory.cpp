/*
 * Decides how each registered service will be created, and keeps the answer as a call site on its
 * entity. An entity leads to a constant, a factory or a constructor, and the result is wrapped
 * according to its lifetime. Choosing a constructor means resolving its parameters, which comes
 * back to `GetServiceCallSite` for each service they need. The chain is handed through this whole
 * recursion, so that a service that needs itself ends in an error instead of endless calls.
 */
#include "foundation/container/call_site_factory.h"

#include <fmt/format.h>

#include "foundation/container/type_name_helper.h"
#include "foundation/extensions/array_extension.h"

namespace foundation {
namespace {

using engine::Constructor;
using engine::InvalidOperationError;
using engine::Type;

std::string NameOf(const Type& type) {
    return TypeNameHelper::GetTypeDisplayName(type);
}

// Only for the message about ambiguous constructors; gives, say, "Menu(Audio, Input)".
std::string SignatureOf(const Type& type, const Constructor& constructor) {
    std::vector<std::string> parameters;
    for (const engine::TypeGetter parameter : constructor.parameters) {
        parameters.push_back(NameOf(parameter()));
    }
    return fmt::format("{}({})", type.name, fmt::join(parameters, ", "));
}

/// Those of equal length stay in the order of their description.
std::vector<const Constructor*> LongestFirst(const Type& type) {
    std::vector<const Constructor*> sorted;
    for (const Constructor& constructor : type.constructors) {
        sorted.push_back(&constructor);
    }
    // The sort is ascending, so the count is negated: three parameters (-3) come before one (-1).
    // Equal counts are settled by address, which rises along the type's list.
    std::ranges::sort(sorted, {},
                      [](const Constructor* each) { return std::pair(-std::ssize(each->parameters), each); });
    return sorted;
}

}  // namespace

// Built once per entity and then reused; the chain matters only the first time. If building
// throws, nothing is stored, and the next request tries again.
const ICallSite& CallSiteFactory::GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain) const {
    const ICallSite* built = entity.CallSite();
    return built != nullptr ? *built : entity.SetCallSite(CreateCallSite(entity, chain));
}

CallSitePointer CallSiteFactory::CreateCallSite(const ServiceEntity& entity, CallSiteChain& chain) const {
    CallSitePointer callSite;
    // The order sets the precedence: a stored instance wins over a factory, and a factory over a
    // type.
    if (!entity.StoredInstance().IsNull()) {
        callSite = std::make_unique<ConstantCallSite>(entity.StoredInstance());
    } else if (entity.ImplementationFactory()) {
        callSite = std::make_unique<FactoryCallSite>(entity.ImplementationFactory());
    } else if (entity.ImplementationType() != nullptr) {
        callSite = CreateConstructorCallSite(*entity.ImplementationType(), chain);
    } else {
        throw InvalidOperationError("Invalid service descriptor.");
    }
    return ApplyLifetime(std::move(callSite), entity.ImplementationType(), entity.Lifetime());
}

CallSitePointer CallSiteFactory::CreateConstructorCallSite(const Type& type, CallSiteChain& chain) const {
    // Also true for a type that describes no constructors at all; `create` then decides. Without
    // parameters no circle can arise, so this way out does not touch the chain.
    const bool onlyDefault = std::ranges::all_of(type.constructors, [](auto& each) { return each.parameters.empty(); });
    if (onlyDefault && type.create != nullptr) {
        return std::make_unique<ActivatorCallSite>(type);
    }
    if (type.constructors.empty()) {
        throw InvalidOperationError(
            fmt::format("A suitable constructor for type '{}' could not be located. Ensure the type is concrete and "
                        "services are registered for all parameters of a public constructor.",
                        NameOf(type)));
    }

    // Must come before any parameter is resolved: a parameter that leads back to this type then
    // meets it in the chain and throws.
    chain.Add(type);
    std::unique_ptr<ConstructorCallSite> chosen;
    const auto isChosenToo = [&](const Type* each) { return ArrayExtension::Contains(chosen->ServiceTypes, each); };
    // The longest constructor that can be satisfied wins, but the shorter ones are still examined.
    // Each of those may only need services that the winner needs too: beside (A, B), a constructor
    // (A) is fine and (A, C) is ambiguous. A circle through a shorter constructor throws as well,
    // even though it would not be chosen.
    for (const Constructor* constructor : LongestFirst(type)) {
        const std::optional<Types> serviceTypes = GetServiceTypes(*constructor, chain);
        if (serviceTypes && !chosen) {
            chosen = std::make_unique<ConstructorCallSite>(type, *constructor, *serviceTypes);
        } else if (serviceTypes && !std::ranges::all_of(*serviceTypes, isChosenToo)) {
            throw InvalidOperationError(
                fmt::format("Unable to activate type '{}'. The following constructors are ambiguous:\n{}\n{}",
                            NameOf(type), SignatureOf(type, chosen->ConstructorInfo), SignatureOf(type, *constructor)));
        }
    }
    if (!chosen) {
        throw InvalidOperationError(
            fmt::format("No constructor for type '{}' can be instantiated using services from "
                        "the service container and default values.",
                        NameOf(type)));
    }
    // From here on the type may turn up again in another branch, as when two services share a
    // dependency, without counting as a circle.
    chain.Remove(type);
    return chosen;
}

CallSitePointer CallSiteFactory::ApplyLifetime(CallSitePointer callSite, const Type* key, ServiceLifetime lifetime) {
    // The instance exists already, so no lifetime can change what is given.
    if (callSite->Kind == CallSiteKind::Constant) {
        return callSite;
    }
    switch (lifetime) {
        case ServiceLifetime::Singleton:
            return std::make_unique<SingletonCallSite>(std::move(callSite), key);
        case ServiceLifetime::Scoped:
            return std::make_unique<ScopedCallSite>(std::move(callSite), key);
        case ServiceLifetime::Transient:
            return std::make_unique<TransientCallSite>(std::move(callSite));
    }
    // Reached only by a value outside the enumeration.
    throw engine::ArgumentOutOfRangeError("descriptorLifetime");
}

// Nothing means that a required service is missing. An empty list means a constructor without
// parameters, which can always be satisfied.
std::optional<CallSiteFactory::Types> CallSiteFactory::GetServiceTypes(const Constructor& constructor,
                                                                       CallSiteChain& chain) const {
    Types serviceTypes;
    for (const engine::TypeGetter parameter : constructor.parameters) {
        serviceTypes.push_back(&ServiceTypeOf(parameter()));
        // The check comes first in the condition because it also builds the parameter's call site,
        // which must happen even when missing services are tolerated. In that case the missing
        // type stays in the list.
        if (!CheckCircularDependency(*serviceTypes.back(), chain) && _requireServiceExistance) {
            return std::nullopt;
        }
    }
    return serviceTypes;
}

// True when the service can be supplied; a circle shows as an exception, not as false. A
// registration of the exact type is preferred, and only without one is the type tried as a
// collection.
bool CallSiteFactory::CheckCircularDependency(const Type& serviceType, CallSiteChain& chain) const {
    return CheckServiceExact(serviceType, chain) || CheckServiceCollection(serviceType, chain);
}

bool CallSiteFactory::CheckServiceExact(const Type& serviceType, CallSiteChain& chain) const {
    const ServiceEntityCollection bound = _registry.GetServiceEntityCollection(serviceType);
    if (!bound.Empty()) {
        // When a type is registered several times, the last registration supplies a single
        // service.
        GetServiceCallSite(*bound.Last(), chain);
    }
    return !bound.Empty();
}

bool CallSiteFactory::CheckServiceCollection(const Type& serviceType, CallSiteChain& chain) const {
    if (!IsServiceCollectionType(serviceType)) {
        return false;
    }
    // Looks for registrations of the element type, not of the collection itself.
    const ServiceEntityCollection bound = _registry.GetServiceEntityCollection(ServiceTypeOf(serviceType.element()));
    for (int i = 0; i < bound.Count(); ++i) {
        // Every element will be needed, so each is resolved now, and a circle through any of them
        // is found here.
        GetServiceCallSite(bound[i], chain);
    }
    // A collection without a single registered element counts as missing, not as an empty
    // collection.
    return !bound.Empty();
}

}  // namespace foundation
