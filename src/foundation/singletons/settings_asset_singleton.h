#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {

/// The settings asset named after `T`, loaded once and kept. Without one, default values stand in and `Warn` is told.
template <class T, void (*Warn)(std::string_view)>
class CachedSettingsAsset {
public:
    static const std::string& FileName() { return engine::TypeOf<T>().name; }

    static T& Instance() {
        if (!DoesInstanceExist()) {
            Warn("No instance of " + FileName() + " found, using default values");
            cachedInstance = std::make_shared<T>();
        }
        return *cachedInstance;
    }

    /// Never makes the stand-in, but counts one that was made.
    static bool DoesInstanceExist() {
        if (!cachedInstance) {
            cachedInstance = engine::Assets::LoadSettings<T>();
        }
        return cachedInstance != nullptr;
    }

private:
    static inline std::shared_ptr<T> cachedInstance;
};

inline void WarnInDevelopment(std::string_view line) {
    CustomDebug::LogWarning(line);
}

/// The base of the SDK's settings assets: a missing one is mentioned in development builds only.
template <class T>
class SettingsAssetSingleton : public CachedSettingsAsset<T, &WarnInDevelopment> {};

}  // namespace foundation
