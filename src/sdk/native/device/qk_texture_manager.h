#pragma once

#include "foundation/assets/texture_manager.h"

namespace sdk {

/// The platform's native image loading. Android has none, so the engine decodes every image.
class QKTextureManager {
public:
    /// Finds no image.
    class QKTextureLoader final : public foundation::ITextureLoader {
    public:
        void Init(foundation::TextureLoadCallback callbackLoad, foundation::TextureLoadCallback callbackFail) override {
            callbackTextureLoad = std::move(callbackLoad);
            callbackTextureFail = std::move(callbackFail);
        }
        foundation::TextureManager::TextureInfo GetInfo(const std::string& /*imagePath*/) override { return {}; }
        engine::NativeTexture LoadTexture(const std::string& /*imagePath*/, bool /*doMipMaps*/) override { return 0; }
        engine::NativeTexture LoadTextureAsync(const std::string& /*imagePath*/, bool /*doMipMaps*/) override {
            return 0;
        }
        void ReleaseTexture(engine::NativeTexture /*texturePointer*/) override {}
        void Deinit() override { Init({}, {}); }

        // Where a native side would report.
        static void OnTextureLoad(engine::NativeTexture textureID, engine::NativeTexture newTexturePointer) {
            if (callbackTextureLoad) {
                callbackTextureLoad(textureID, newTexturePointer);
            }
        }
        static void OnTextureFail(engine::NativeTexture textureID, engine::NativeTexture newTexturePointer) {
            if (callbackTextureFail) {
                callbackTextureFail(textureID, newTexturePointer);
            }
        }

    private:
        static inline foundation::TextureLoadCallback callbackTextureLoad;
        static inline foundation::TextureLoadCallback callbackTextureFail;
    };

    QKTextureManager() = delete;

    /// The load-time hook in which a platform that has a loader registers it.
    static void RuntimeInitialize() {}
};

}  // namespace sdk
