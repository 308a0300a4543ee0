#pragma once

#include <optional>

#include "foundation/assets/asset_resource.h"
#include "foundation/assets/asset_streaming.h"

namespace foundation {

/// A handle that files store by GUID. Its project path decides whether it loads as a resource or as a streaming asset;
/// a path that is both is a resource's.
class AssetLink : public Asset {
public:
    static void Describe(engine::TypeBuilder<AssetLink>& type) { type.Field("assetGUID", &AssetLink::assetGUID); }

    AssetLink() = default;
    explicit AssetLink(const std::string& path) : _ways(std::in_place, path) {}
    explicit AssetLink(const engine::Object* asset) { AssetLink::SetAsset(asset); }

    /// Only an editor knows an asset's GUID, so at run time this does nothing.
    virtual void SetAsset(const engine::Object* /*asset*/) {}

    const std::string& FullPath() const { return AsResource().FullPath(); }
    bool IsAssetExists() const { return !FullPath().empty(); }
    std::string Name() const { return AsResource().Name(); }
    std::string ResourcePath() const { return AsResource().ResourcePath(); }
    std::string StreamingAssetPath() const { return AsStreaming().StreamingAssetPath(); }
    std::string CachedWWWStreamingAssetPath() const { return AsStreaming().CachedWWWStreamingAssetPath(); }
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return _ways && (_ways->resource.IsLoaded() || _ways->streaming.IsLoaded()); }
    void Load() override { Way().Load(); }
    void LoadAsync(engine::Action callback) override { Way().LoadAsync(std::move(callback)); }
    void Unload() override { Way().Unload(); }

    // Each gives null when the load fails, or went the other way.
    engine::Boxed GetAsset();
    engine::Boxed GetInstance();
    AssetStreaming::Request GetWWW();
    void GetAssetAsync(AssetResource::Callback callback);
    void GetInstanceAsync(AssetResource::Callback callback);
    void GetWWWAsync(AssetStreaming::Callback callback);

private:
    struct Ways {
        explicit Ways(const std::string& path) : resource(path), streaming(path) {}

        AssetResource resource;
        AssetStreaming streaming;
    };

    Ways& Resolved() const;
    AssetResource& AsResource() const { return Resolved().resource; }
    AssetStreaming& AsStreaming() const { return Resolved().streaming; }
    Asset& Way() const;

    std::string assetGUID;
    mutable std::optional<Ways> _ways;
};

}  // namespace foundation
