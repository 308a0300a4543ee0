/*
 * Loads an asset by type and path, giving null without a log line when it does not exist and
 * logging an AssetError; other exceptions pass through to the caller.
 */
#include "foundation/assets/resources.h"

#include "foundation/logging/custom_debug.h"

namespace foundation {

std::shared_ptr<void> TryLoadAsset(const engine::Type& type, const std::string& path) {
    try {
        return engine::Assets::Exists(path) ? engine::Assets::Load(type, path) : nullptr;
    } catch (const engine::AssetError& error) {
        CustomDebug::LogError(error.what());
        return nullptr;
    }
}

}  // namespace foundation
