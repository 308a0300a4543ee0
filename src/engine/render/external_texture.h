#pragma once

#include <atomic>

#include "engine/render/texture.h"

namespace engine {

/// Shows a texture of the graphics library that someone else made, and frees.
class ExternalTexture final : public Texture {
public:
    ExternalTexture(PixelSize size, NativeTexture native) : Texture(size), _native(native) {}

    NativeTexture Native() const override { return _native; }
    /// Another may draw into it at any time.
    std::uint64_t Shown() const override { return Edition::Next(); }
    /// Safe from any thread.
    void PointAt(NativeTexture native) { _native = native; }

    Bitmap ReadPixels() const override;
    void Bind(bool repeats) const override;

private:
    std::atomic<NativeTexture> _native;
};

}  // namespace engine
