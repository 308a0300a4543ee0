/*
 * Wraps a callable that takes an `IServiceProvider&`, so that factories with different result
 * types share one type and still compare. The constructor keeps the delegate twice: inside
 * `_make`, which calls it and boxes the result, and in `_delegate`, which equality reads.
 * `_equals` remembers the delegate's type, and a null one marks the empty factory.
 */
#pragma once

#include <any>
#include <functional>

#include "engine/core/delegate.h"
#include "foundation/container/service_instance.h"
#include "foundation/container/service_interfaces.h"

namespace foundation {

/// A function that makes a service, or none. Factories are equal as delegates are.
class ServiceFactory {
public:
    ServiceFactory() = default;

    /// `function(IServiceProvider&)` gives a shared pointer, a handle or a boxed value.
    template <class Function, class Result = std::invoke_result_t<Function&, IServiceProvider&>>
        requires(!std::same_as<Function, ServiceFactory>)
    ServiceFactory(Function function) {
        using Delegate = engine::Delegate<Result(IServiceProvider&)>;
        const Delegate delegate(std::move(function));
        _delegate = delegate;
        _make = [delegate](IServiceProvider& provider) { return delegate ? BoxService(delegate(provider)) : nullptr; };
        // Types are compared first: delegates with different results are different types, and
        // `any_cast` to the wrong one would throw.
        _equals = [](const std::any& own, const std::any& other) {
            return other.type() == own.type() && std::any_cast<Delegate>(own) == std::any_cast<Delegate>(other);
        };
    }

    explicit operator bool() const { return _equals != nullptr; }
    // Call it only on a factory that tests true; an empty `_make` throws `std::bad_function_call`.
    engine::Boxed Make(IServiceProvider& provider) const { return _make(provider); }

    bool operator==(const ServiceFactory& other) const { return *this ? _equals(_delegate, other._delegate) : !other; }

private:
    std::any _delegate;
    std::function<engine::Boxed(IServiceProvider&)> _make;
    bool (*_equals)(const std::any& own, const std::any& other) = nullptr;
};

}  // namespace foundation
