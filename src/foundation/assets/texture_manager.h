#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/external_texture.h"

namespace foundation {

class ITextureLoader;

/// Loads image files into textures: through the platform's loader if one is registered, else by decoding a streaming
/// asset. No load gives null; what fails is a black texture of 4 by 4. Main thread only, but for the loader's
/// callbacks.
class TextureManager {
public:
    using TexturePointer = std::shared_ptr<engine::Texture>;

    struct TextureInfo {
        bool exist = false;
        int width = 0;
        int height = 0;
    };

    /// It is initialized at the next load. Null is ignored.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);

    static TexturePointer LoadTexture(const std::string& imagePath, bool doMipMaps = false);
    /// Gives a texture at once, and fills it later. Its size until then does not follow the preload sizes.
    static TexturePointer LoadTextureAsync(const std::string& imagePath, bool doMipMaps = false, int preloadWidth = 0,
                                           int preloadHeight = 0);
    /// Hands a texture of the platform's loader back to it. Any other goes with its last pointer.
    static void UnloadTexture(const TexturePointer& texture);
    /// Decodes any file, for tools.
    static TexturePointer LoadTextureEditor(const std::string& imagePath, bool doMipMaps = false);

private:
    static void Initialize();
    static void OnTextureLoad(engine::NativeTexture textureID, engine::NativeTexture newTexturePointer);
    static void OnTextureFail(engine::NativeTexture textureID, engine::NativeTexture newTexturePointer);

    static inline bool initialized = false;
    static inline std::shared_ptr<ITextureLoader> externalLoader;
    static inline std::map<engine::NativeTexture, std::weak_ptr<engine::ExternalTexture>> loadingTextures;
    /// Recursive, because a loader may call back before it returns.
    static inline std::recursive_mutex _loadingMutex;
};

using TextureLoadCallback = std::function<void(engine::NativeTexture textureID, engine::NativeTexture texturePointer)>;

/// The platform's image loader. A texture of 0 is a failure.
class ITextureLoader {
public:
    virtual ~ITextureLoader() = default;

    /// The callbacks may be called from any thread.
    virtual void Init(TextureLoadCallback callbackLoad, TextureLoadCallback callbackFail) = 0;
    virtual TextureManager::TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual engine::NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    /// What it gives also names the load in the callbacks.
    virtual engine::NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(engine::NativeTexture texturePointer) = 0;
    virtual void Deinit() = 0;
};

}  // namespace foundation
