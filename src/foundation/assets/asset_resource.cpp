/*
 * Loads a resource as the type its file name calls for and keeps it in `loadedAsset`. `GetAsset`
 * gives out what was loaded, while `GetInstance` passes it through `Instantiate` for a copy of its
 * own. The synchronous getters load on demand; the asynchronous ones go through `WhenLoaded`,
 * which covers the loaded case that `LoadAsync` passes over.
 */
#include "foundation/assets/asset_resource.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/assets/async_operation_extension.h"
#include "foundation/assets/path_utils.h"
#include "foundation/assets/resources.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {
namespace {

using engine::Boxed;

Boxed LoadByName(const std::string& path) {
    if (path.ends_with(".png") || path.ends_with(".jpg")) {
        return Boxed::Sharing(LoadResource<engine::Texture>(path));
    }
    if (path.ends_with(".ogg")) {
        return Boxed::Sharing(LoadResource<engine::AudioClip>(path));
    }
    if (path.ends_with(".json")) {
        // The folder decides here, because materials and templates share the extension.
        return path.starts_with("materials/") ? Boxed::Sharing(LoadResource<engine::Material>(path))
                                              : Boxed::Sharing(LoadResource<engine::Template>(path));
    }
    // Any other file becomes a string of its bytes, or an empty box when it cannot be read.
    const std::optional<std::string> bytes = engine::ReadFile(engine::Assets::Locate(path).value_or(""));
    return bytes ? Boxed(*bytes) : Boxed();
}

/// What cannot be changed is shared.
Boxed Instantiate(const Boxed& asset) {
    if (const auto* file = asset.TryAs<engine::Template>()) {
        // The copy goes into the scene, and the caller gets a handle to its root.
        return engine::Ref(engine::Scene::Copy(file->Root()));
    }
    if (const auto* texture = asset.TryAs<engine::Texture>()) {
        try {
            // Builds a second texture from pixels read back from the first. If that fails, the
            // error is logged and the box is empty.
            return Boxed::Sharing(std::make_shared<engine::Texture>(texture->ReadPixels()));
        } catch (const engine::AssetError& error) {
            CustomDebug::LogError(error.what());
            return {};
        }
    }
    if (const auto* material = asset.TryAs<engine::Material>()) {
        // Boxes the material itself, not the shared pointer, so changes stay with this instance.
        return *material;
    }
    const auto* text = asset.TryAs<std::string>();
    // An audio clip comes back shared, and an empty box stays empty.
    return text != nullptr ? Boxed(*text) : asset;
}

}  // namespace

std::string AssetResource::ResourcePath() const {
    return PathUtils::RemovePathExtension(EnginePath());
}

void AssetResource::Load() {
    // An empty resource path means that the file is no resource, so nothing is read.
    if (!IsLoaded() && !ResourcePath().empty()) {
        loadedAsset = LoadByName(EnginePath());
    }
}

void AssetResource::LoadAsync(engine::Action callback) {
    if (IsLoaded()) {
        // The callback is dropped here; `WhenLoaded` is the way to be called in either case.
        return;
    }
    // The engine's assets belong to the main thread, so the work is only put off to a later frame.
    AsyncOperationExtension::StartRoutine(engine::Delay(0), engine::WhileAlive(this, [this, callback] {
                                              // Tests again whether it is loaded, so an asset that
                                              // arrived during the delay is not read twice. The
                                              // callback follows even when loading fails.
                                              Load();
                                              if (callback) {
                                                  callback();
                                              }
                                          }));
}

void AssetResource::Unload() {
    // A template stays, because handles into it are not counted.
    const engine::Type* type = std::exchange(loadedAsset, {}).GetType();
    // The handle's own share is already gone at this point, or it would itself count as a use. The
    // type is null when nothing was loaded.
    if (type != nullptr && type != &engine::TypeOf<engine::Template>()) {
        engine::Assets::UnloadIfUnused(*type, EnginePath());
    }
}

Boxed AssetResource::GetAsset() {
    Load();
    return loadedAsset;
}

Boxed AssetResource::GetInstance() {
    return Instantiate(GetAsset());
}

void AssetResource::GetAssetAsync(Callback callback) {
    // Reads the field rather than calling `GetAsset`, so a failed load gives an empty box and is
    // not tried again.
    WhenLoaded([this, callback] { callback(Boxed(loadedAsset)); });
}

void AssetResource::GetInstanceAsync(Callback callback) {
    // Each request gets an instance of its own, made only once the asset is there.
    WhenLoaded([this, callback] { callback(Instantiate(loadedAsset)); });
}

}  // namespace foundation
