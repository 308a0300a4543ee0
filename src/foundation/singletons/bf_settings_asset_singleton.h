#pragma once

#include "foundation/singletons/settings_asset_singleton.h"

namespace foundation {

/// The base of the studio's settings assets: a missing one is mentioned in every build.
template <class T>
class BFSettingsAssetSingleton : public CachedSettingsAsset<T, &engine::Log::Warning> {};

}  // namespace foundation
