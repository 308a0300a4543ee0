#pragma once

#include "foundation/assets/asset.h"

namespace foundation {

/// One of the engine's assets, named by what follows "Resources/" in a project path. The file's name decides its type:
/// a `Texture`, an `AudioClip`, a `Material` (below "materials/"), a `Template`, or else its bytes as a text.
class AssetResource final : public Asset {
public:
    using Callback = std::function<void(const engine::Boxed&)>;

    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";

    explicit AssetResource(std::string path) : fullPath(std::move(path)) {}

    std::string Name() const { return NameIn(fullPath); }
    const std::string& FullPath() const { return fullPath; }
    /// Without the extension; empty when there is none, or the path is no resource's.
    std::string ResourcePath() const;

    bool IsLoaded() const override { return !loadedAsset.IsNull(); }
    void Load() override;
    void LoadAsync(engine::Action callback) override;
    void Unload() override;

    // Each gives null when the asset cannot be loaded. An instance of a template is a `Ref<SceneObject>`.
    engine::Boxed GetAsset();
    engine::Boxed GetInstance();
    void GetAssetAsync(Callback callback);
    void GetInstanceAsync(Callback callback);

private:
    std::string EnginePath() const { return PathBelow(RESOURCE_FOLDER, fullPath); }

    std::string fullPath;
    engine::Boxed loadedAsset;
};

}  // namespace foundation
