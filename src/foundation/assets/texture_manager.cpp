/*
 * Loads textures through a registered external loader, or, when there is none, by decoding
 * streaming assets into a placeholder. Asynchronous loads hand out a texture at once and fill it
 * or point it at its final native handle later. Until then loadingTextures maps the first handle
 * to the waiting texture, and _loadingMutex guards that map between loads, unloads and the
 * loader's callbacks. A loader is initialized on the first load after its registration, not when
 * it is registered.
 */
#include "foundation/assets/texture_manager.h"

#include "engine/core/files.h"
#include "foundation/assets/asset_streaming.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {
namespace {

using engine::ExternalTexture;
using engine::NativeTexture;
using TexturePointer = TextureManager::TexturePointer;

/// Each is a texture of its own, so that decoding into one never shows in another.
TexturePointer Placeholder(bool doMipMaps) {
    return std::make_shared<engine::Texture>(engine::Bitmap({4, 4}, engine::kBlack), doMipMaps);
}

void DecodeInto(engine::Texture& texture, std::string_view bytes) {
    if (std::optional<engine::Bitmap> pixels = engine::Bitmap::Decode(bytes)) {
        // The pixels are replaced inside the existing texture, so whoever already holds it sees
        // the image.
        texture.Replace(*std::move(pixels));
    } else {
        CustomDebug::Log("Can't load image");
    }
}

std::shared_ptr<ExternalTexture> Wrap(const TextureManager::TextureInfo& info, NativeTexture native) {
    return std::make_shared<ExternalTexture>(engine::PixelSize{info.width, info.height}, native);
}

}  // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    if (!newLoader) {
        return;
    }
    // Clearing the flag makes the next load initialize the new loader. The old one is shut down
    // only if a load had initialized it.
    if (std::exchange(initialized, false) && externalLoader) {
        externalLoader->Deinit();
    }
    externalLoader = std::move(newLoader);
}

TexturePointer TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps) {
    Initialize();
    if (externalLoader) {
        const TextureInfo info = externalLoader->GetInfo(imagePath);
        // Zero stands for no texture, whether the file is unknown or the loader failed, and leads
        // to a placeholder.
        const NativeTexture native = info.exist ? externalLoader->LoadTexture(imagePath, doMipMaps) : 0;
        return native != 0 ? Wrap(info, native) : Placeholder(doMipMaps);
    }
    TexturePointer texture = Placeholder(doMipMaps);
    if (const AssetStreaming::Request request = AssetStreaming(imagePath).GetWWW()) {
        DecodeInto(*texture, request->Bytes());
    }
    return texture;
}

TexturePointer TextureManager::LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int /*preloadWidth*/,
                                                int /*preloadHeight*/) {
    Initialize();
    if (externalLoader) {
        const TextureInfo info = externalLoader->GetInfo(imagePath);
        // Held from the request until the entry is stored, so a callback on another thread cannot
        // look for the handle before it is in the map.
        const std::scoped_lock lock(_loadingMutex);
        const NativeTexture native = info.exist ? externalLoader->LoadTextureAsync(imagePath, doMipMaps) : 0;
        if (native == 0) {
            return Placeholder(doMipMaps);
        }
        auto waiting = Wrap(info, native);
        loadingTextures[native] = waiting;
        return waiting;
    }
    TexturePointer texture = Placeholder(doMipMaps);
    const auto file = std::make_shared<AssetStreaming>(imagePath);
    // Capturing the file keeps it alive until its read ends. The texture is held weakly, so one
    // that the caller has dropped is not decoded.
    file->GetWWWAsync([file, waiting = std::weak_ptr(texture)](const AssetStreaming::Request& request) {
        if (const TexturePointer target = waiting.lock(); target && request) {
            DecodeInto(*target, request->Bytes());
        }
    });
    return texture;
}

void TextureManager::UnloadTexture(const TexturePointer& texture) {
    auto* external = dynamic_cast<ExternalTexture*>(texture.get());
    const std::scoped_lock lock(_loadingMutex);
    // Placeholders and null fail the cast, and a zero handle means the texture was unloaded
    // before, so a second call does nothing.
    if (external == nullptr || external->Native() == 0) {
        return;
    }
    const NativeTexture native = external->Native();
    // The texture lets go of the handle before the loader releases it. Dropping the waiting entry
    // under the same lock keeps a late callback from pointing the texture at a new handle.
    external->PointAt(0);
    loadingTextures.erase(native);
    if (externalLoader) {
        externalLoader->ReleaseTexture(native);
    }
}

TexturePointer TextureManager::LoadTextureEditor(const std::string& imagePath, bool doMipMaps) {
    // Takes a plain file path, not a project path, and goes past both the external loader and the
    // streaming assets. Each failure is logged and leaves the placeholder.
    TexturePointer texture = Placeholder(doMipMaps);
    if (std::error_code error; !std::filesystem::is_regular_file(imagePath, error)) {
        CustomDebug::LogErrorFormat("File <{}> does not exist", imagePath);
    } else if (const std::optional<std::string> bytes = engine::ReadFile(imagePath)) {
        DecodeInto(*texture, *bytes);
    } else {
        CustomDebug::LogError("Image bytes is null");
    }
    return texture;
}

void TextureManager::Initialize() {
    // The flag is set even without a loader; RegisterLoader clears it again, so a loader that
    // comes later still gets its Init.
    if (!std::exchange(initialized, true) && externalLoader) {
        externalLoader->Init(&OnTextureLoad, &OnTextureFail);
    }
}

void TextureManager::OnTextureLoad(NativeTexture textureID, NativeTexture newTexturePointer) {
    if (newTexturePointer == 0) {
        return;
    }
    const std::scoped_lock lock(_loadingMutex);
    // Taking the entry out ends the wait even if the texture is gone, in which case the lock gives
    // null and nothing is repointed.
    const auto entry = loadingTextures.extract(textureID);
    if (const auto texture = entry ? entry.mapped().lock() : nullptr) {
        texture->PointAt(newTexturePointer);
    }
}

void TextureManager::OnTextureFail(NativeTexture textureID, NativeTexture /*newTexturePointer*/) {
    const std::scoped_lock lock(_loadingMutex);
    // The texture keeps the handle it was created with, and UnloadTexture can still release it.
    loadingTextures.erase(textureID);
}

}  // namespace foundation
