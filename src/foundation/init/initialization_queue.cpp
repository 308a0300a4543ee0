/*
 * Runs startup modules in a fixed order. Classes are collected by type or by configured name, then
 * Apply creates them, sorts them and lets them register with the shared container. A module
 * reports failure through a callback that sets a flag, and this flag decides both when the loop
 * stops and which final callback runs.
 */
#include "foundation/init/initialization_queue.h"

#include <map>

#include "foundation/init/initialization_queue_configuration.h"
#include "foundation/init/services.h"

namespace foundation {

InitializationQueue::InitializationQueue() : defaultContainer(Services::Container()) {}

InitializationQueue& InitializationQueue::Instance() {
    static InitializationQueue instance;
    return instance;
}

InitializationQueue& InitializationQueue::SetOnComplete(engine::Action callback) {
    onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(engine::Action callback) {
    onError = std::move(callback);
    return *this;
}

void InitializationQueue::Apply() {
    // Sorted by Order(), so a module of order 1 registers before one of order 10. Modules of equal
    // order keep the order in which they were added.
    std::multimap<int, std::shared_ptr<IInitializable>> modules;
    // Iterates over a copy, because a module's constructor may add services and so reallocate the
    // list.
    for (const engine::Type* type : std::vector(services)) {
        // A class that is not an IInitializable is skipped.
        if (const auto module = engine::Boxed::Create(*type).SharedAs<IInitializable>()) {
            modules.emplace(module->Order(), module);
        }
    }

    // Clears a failure left by an earlier run.
    shouldStopInitializationDueToError = false;
    for (const auto& [order, module] : modules) {
        if (shouldStopInitializationDueToError) {
            break;
        }
        module->Register(defaultContainer, [this] { OnError(); });
    }

    // A copy, because the callback may set another.
    if (const engine::Action callback = shouldStopInitializationDueToError ? onError : onComplete) {
        callback();
    }
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    for (const auto& binding : configuration.ServiceBindings()) {
        const engine::Type* type = engine::TypeRegistry::Find(binding.serviceClass);
        if (type == nullptr) {
            // Thrown before any module of this call is created.
            throw engine::ArgumentNullError("Supplied Type is null for " + binding.serviceClass);
        }
        services.push_back(type);
    }
    Apply();
}

}  // namespace foundation
