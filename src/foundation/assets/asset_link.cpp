/*
 * Sends each request to one of two handles, resource or streaming, that are built together from
 * the same path. The getters load first and then ask the handle of their own kind, which stays
 * unloaded if `Way` chose the other.
 */
#include "foundation/assets/asset_link.h"

#include "foundation/assets/guid_mapper.h"

namespace foundation {

engine::Boxed AssetLink::GetAsset() {
    Load();
    return AsResource().IsLoaded() ? AsResource().GetAsset() : nullptr;
}

engine::Boxed AssetLink::GetInstance() {
    Load();
    return AsResource().IsLoaded() ? AsResource().GetInstance() : nullptr;
}

AssetStreaming::Request AssetLink::GetWWW() {
    Load();
    return AsStreaming().IsLoaded() ? AsStreaming().GetWWW() : nullptr;
}

void AssetLink::GetAssetAsync(AssetResource::Callback callback) {
    // Also runs after a failed load. The test keeps `GetAsset` from trying that load again.
    WhenLoaded([this, callback] { callback(IsLoaded() ? GetAsset() : nullptr); });
}

void AssetLink::GetInstanceAsync(AssetResource::Callback callback) {
    WhenLoaded([this, callback] { callback(IsLoaded() ? GetInstance() : nullptr); });
}

void AssetLink::GetWWWAsync(AssetStreaming::Callback callback) {
    WhenLoaded([this, callback] { callback(IsLoaded() ? GetWWW() : nullptr); });
}

AssetLink::Ways& AssetLink::Resolved() const {
    // The GUID is looked up at first need, and the result is kept.
    return _ways ? *_ways : _ways.emplace(GUIDMapper::GUIDToAssetPath(assetGUID));
}

Asset& AssetLink::Way() const {
    if (!IsResource() && IsStreamingAsset()) {
        return AsStreaming();
    }
    // A path that is neither ends here too, where an empty resource path makes `Load` do nothing.
    return AsResource();
}

}  // namespace foundation
