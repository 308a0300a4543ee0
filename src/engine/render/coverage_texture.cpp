/*
 * Stores cover as one red byte a pixel on the device. `Upload` allocates it filled with zeros,
 * `WritePixels` replaces a rectangle of it, and `ReadPixels` fetches it through a temporary
 * framebuffer.
 */
#include "engine/render/coverage_texture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.h"

namespace engine {

void CoverageTexture::WritePixels(int x, int y, PixelSize size, std::span<const std::uint8_t> cover) {
    // Checked even without a device; the upload below would otherwise read past the end of a short
    // span.
    if (cover.size() != static_cast<std::size_t>(size.width) * size.height) {
        throw ArgumentOutOfRangeError("cover");
    }
    if (Gpu::Exists()) {
        Bind();
        // Rows are packed without gaps. At the default alignment of 4, a row 5 pixels wide would
        // be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, GL_RED, GL_UNSIGNED_BYTE, cover.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    // What was drawn with the cover before no longer shows it.
    MarkChanged();
}

Bitmap CoverageTexture::ReadPixels() const {
    Bitmap pixels(Size());
    if (!Gpu::Exists()) {
        return pixels;
    }
    // A texture of one channel cannot be read back directly, so its cover is drawn into the alpha of a colour one.
    const Gpu::OffscreenPass pass;
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(Width()) * Height() * 4);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, cover.data());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            // The first of each pixel's four bytes is red, which holds the cover: in a width of
            // 10, pixel (2, 1) starts at byte 48.
            const std::uint8_t alpha = cover[(static_cast<std::size_t>(y) * Width() + x) * 4];
            pixels.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return pixels;
}

void CoverageTexture::Upload() const {
    const std::vector<std::uint8_t> transparent(static_cast<std::size_t>(Width()) * Height(), 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, transparent.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ReadAsCover();
}

}  // namespace engine
