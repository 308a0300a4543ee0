#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/boxed.h"

namespace foundation {

class IServiceContainer;
class IServiceDescriptor;

/// All the services bound to `T`, in the order of their registration. May be asked for, and be a constructor's
/// parameter, like a service.
template <class T>
using ServiceList = std::vector<std::shared_ptr<T>>;

/// A service that names this among its described bases is disposed of by the scope that made it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// The typed forms are in `ServiceProviderExtension`.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// The service that was bound to `type` last; null when there is none.
    virtual engine::Boxed GetService(const engine::Type& type) = 0;
    /// A `ServiceList` for a type that is known only at run time.
    virtual std::vector<engine::Boxed> GetServices(const engine::Type& type) = 0;
};

class IServiceScope : public IServiceProvider, public IDisposable {
public:
    virtual IServiceContainer& ServiceContainer() const = 0;
};

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;

    /// The scope is disposed of at the latest when it is destroyed.
    virtual std::unique_ptr<IServiceScope> CreateScope() = 0;
};

class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    /// The number of registrations, the three built-in ones included.
    virtual int Count() const = 0;
    /// A refusal leaves the registry as it was.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    /// False unless a registration equals `descriptor` in every respect.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;
};

}  // namespace foundation
