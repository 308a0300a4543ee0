#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/settings_asset_singleton.h"

namespace foundation {

/// Lists module classes by their full names, such as "foundation.sample.ServiceA".
class InitializationQueueConfiguration : public SettingsAssetSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        static void Describe(engine::TypeBuilder<ServiceBinding>& type);

        std::string serviceClass;
    };

    static void Describe(engine::TypeBuilder<InitializationQueueConfiguration>& type);

    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }

    // A null class has no entry and changes nothing.
    const ServiceBinding* GetBinding(const engine::Type* serviceClass) const;
    void AddBinding(const engine::Type* serviceClass);
    void RemoveBinding(const engine::Type* serviceClass);

private:
    std::vector<ServiceBinding> serviceBindings;
};

}  // namespace foundation
