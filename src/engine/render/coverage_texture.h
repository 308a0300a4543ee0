#pragma once

#include <cstdint>
#include <span>

#include "engine/render/texture.h"

namespace engine {

/// A white texture whose alpha alone is written, such as letters' cover. The device keeps one byte a pixel of it, a
/// quarter of a colour texture, and shaders read it as premultiplied white, as they would that texture. It keeps no
/// copy of its pixels, starts transparent, and without a graphics context stays so.
class CoverageTexture final : public Texture {
public:
    explicit CoverageTexture(PixelSize size) : Texture(size) {}

    /// Replaces the cover from that lower left corner on, `size` of it, row by row from the bottom. It must fit.
    void WritePixels(int x, int y, PixelSize size, std::span<const std::uint8_t> cover);
    /// What it shows, in colour.
    Bitmap ReadPixels() const override;

private:
    void Upload() const override;
};

}  // namespace engine
