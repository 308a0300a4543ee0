/*
 * Loads a streaming asset by turning its project path into a file address and handing that to a
 * StreamingRequest, either blocking or across frames. Both ways end in Take, which keeps a request
 * only if it succeeded, so loadedWWW doubles as the loaded flag.
 */
#include "foundation/assets/asset_streaming.h"

#include "foundation/assets/async_operation_extension.h"
#include "foundation/assets/path_utils.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {

std::string AssetStreaming::StreamingAssetPath() const {
    const std::string below = PathBelow(STREAMING_ASSETS_FOLDER, fullPath);
    return below.empty() ? "" : PathUtils::GetStreamingAssetsFile(below);
}

std::string AssetStreaming::CachedWWWStreamingAssetPath() const {
    const std::string path = StreamingAssetPath();
    return path.empty() ? "" : PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(path));
}

void AssetStreaming::Load() {
    if (!IsLoaded()) {
        // Blocks until the file is read, because Take asks for the error and that waits for the
        // worker.
        Take(StreamingRequest(CachedWWWStreamingAssetPath()));
    }
}

void AssetStreaming::LoadAsync(engine::Action callback) {
    if (IsLoaded()) {
        return;
    }
    const StreamingRequest request(CachedWWWStreamingAssetPath());
    AsyncOperationExtension::StartRoutine(request, engine::WhileAlive(this, [this, request, callback] {
                                              Take(request);
                                              if (callback) {
                                                  callback();
                                              }
                                          }));
}

AssetStreaming::Request AssetStreaming::GetWWW() {
    Load();
    return loadedWWW;
}

void AssetStreaming::GetWWWAsync(Callback callback) {
    // The copy keeps the request valid for the callback even if that unloads this asset.
    WhenLoaded([this, callback] { callback(Request(loadedWWW)); });
}

void AssetStreaming::Take(const StreamingRequest& request) {
    if (const std::string error = request.Error(); !error.empty()) {
        CustomDebug::Log("AssetLink Error WWW :: " + error);
    } else {
        loadedWWW = std::make_shared<StreamingRequest>(request);
    }
}

}  // namespace foundation
