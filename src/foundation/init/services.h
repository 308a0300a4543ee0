/*
 * Gives static access to one process-wide container, so callers need not pass it around. The calls
 * forward to the free functions of the same names with that container filled in. Those that return
 * a descriptor leave the lifetime to the caller, while the scoped and singleton shortcuts choose
 * it themselves.
 */
#pragma once

#include "foundation/container/scene_fluent_descriptor.h"
#include "foundation/container/service_provider_extension.h"

namespace foundation {

/// The container of the whole process. What gives a descriptor registers nothing until that is applied.
class Services {
public:
    static IServiceContainer& Container();

    template <class T>
    static std::shared_ptr<T> GetService() {
        return foundation::GetService<T>(Container());
    }

    template <class TInterface, class TService>
    [[nodiscard]] static ServiceFluentDescriptor<TService> CreateService(
        const std::shared_ptr<TService>& instance = {}) {
        // The namespace prefix is needed: a plain CreateService would find this class's own member
        // instead of the free function.
        return foundation::CreateService<TService>(Container(), instance).template BindTo<TInterface>();
    }

    template <class TInterface, class TService>
    static void CreateServiceScoped() {
        // Ends the chain itself, so there is no descriptor left for the caller to finish.
        CreateService<TInterface, TService>().AsScoped();
    }

    template <class TInterface, class TService>
    static void CreateServiceSingleton() {
        CreateService<TInterface, TService>().AsSingleton();
    }

    template <class T>
    [[nodiscard]] static SceneFluentDescriptor<T> CreateSceneService() {
        return foundation::CreateSceneService<T>(Container());
    }

    /// Registers that very instance.
    template <class TInterface, class TService>
    [[nodiscard]] static SceneFluentDescriptor<TService> CreateSceneService(const Resource<TService>& instance) {
        // With one type and no argument this picks the overload above. The caller must still
        // finish the returned descriptor.
        return CreateSceneService<TService>()
            .template BindTo<TInterface>()
            .SetInstantiateOnDemand(false)
            .SetImplementationInstance(instance)
            .SetUseInstance();
    }
};

}  // namespace foundation
