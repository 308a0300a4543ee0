#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "foundation/container/service_interfaces.h"

namespace foundation {

class InitializationQueueConfiguration;

/// A module that registers its services. It names this among its described bases.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Modules register in ascending order.
    virtual int Order() const = 0;
    virtual int ServiceId() const = 0;
    /// Calling `onErrorCallback` stops the queue after this module.
    virtual void Register(IServiceContainer& container, const engine::Action& onErrorCallback) = 0;
};

/// Creates modules and lets each register with the global container. Main thread only.
class InitializationQueue {
public:
    static InitializationQueue& Instance();

    template <class T>
    InitializationQueue& AddService() {
        services.push_back(&engine::TypeOf<T>());
        return *this;
    }

    InitializationQueue& SetOnComplete(engine::Action callback);
    InitializationQueue& SetOnError(engine::Action callback);

    /// Runs every class that was ever added. What a module throws reaches the caller, and no callback is called.
    void Apply();
    /// Adds the listed classes first, which must be in the type registry.
    void Apply(const InitializationQueueConfiguration& configuration);

private:
    InitializationQueue();

    void OnError() { shouldStopInitializationDueToError = true; }

    std::vector<const engine::Type*> services;
    IServiceContainer& defaultContainer;
    engine::Action onError;
    engine::Action onComplete;
    bool shouldStopInitializationDueToError = false;
};

}  // namespace foundation
