#pragma once

#include "foundation/assets/asset.h"
#include "foundation/assets/streaming_request.h"

namespace foundation {

/// A file of the streaming assets, named by what follows "StreamingAssets/" in a project path.
class AssetStreaming final : public Asset {
public:
    using Request = std::shared_ptr<const StreamingRequest>;
    using Callback = std::function<void(const Request&)>;

    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    explicit AssetStreaming(std::string path) : fullPath(std::move(path)) {}

    std::string Name() const { return NameIn(fullPath); }
    const std::string& FullPath() const { return fullPath; }
    // Both are empty when the path is no streaming asset's.
    std::string StreamingAssetPath() const;
    std::string CachedWWWStreamingAssetPath() const;

    bool IsLoaded() const override { return loadedWWW != nullptr; }
    void Load() override;
    void LoadAsync(engine::Action callback) override;
    void Unload() override { loadedWWW.reset(); }

    // Each gives the finished request, or null when it failed.
    Request GetWWW();
    void GetWWWAsync(Callback callback);

private:
    void Take(const StreamingRequest& request);

    std::string fullPath;
    Request loadedWWW;
};

}  // namespace foundation
