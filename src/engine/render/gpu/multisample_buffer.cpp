#include "engine/render/gpu/multisample_buffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int kSamples = 4;
/// Each way, when supersampled: four samples a pixel, as on a device.
constexpr int kScale = 2;

}  // namespace

unsigned MultisampleBuffer::Framebuffer(PixelSize size) {
    const PixelSize needed = DrawingSize(size);
    if (needed.width > _size.width || needed.height > _size.height) {
        _size = {std::max(needed.width, _size.width), std::max(needed.height, _size.height)};
        const int samples = _isSupersampled ? 0 : kSamples;
        _framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        _color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, samples);
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, samples);
    }
    return _framebuffer.Name();
}

PixelSize MultisampleBuffer::DrawingSize(PixelSize size) const {
    return _isSupersampled ? PixelSize{size.width * kScale, size.height * kScale} : size;
}

void MultisampleBuffer::Resolve(PixelSize size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer(size));
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap MultisampleBuffer::ReadPicture(PixelSize size) {
    // Each pixel the mean of two by two. A band of rows at a time, each halved as it comes, so that the four times as
    // many pixels of the drawing are never all held on the processor too.
    constexpr int kBandRows = 256;
    const PixelSize drawn = DrawingSize(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer(size));
    Bitmap picture(size);
    Bitmap band;
    for (int y = 0; y < drawn.height; y += kBandRows) {
        const int rows = std::min(kBandRows, drawn.height - y);
        if (band.Height() != rows) {
            band = Bitmap({drawn.width, rows});
        }
        glReadPixels(0, y, drawn.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.Pixels().data());
        const Bitmap halved = band.Halved();
        std::ranges::copy(halved.Pixels(), picture.Pixels().begin() + static_cast<std::ptrdiff_t>(y / 2) * size.width);
    }
    return picture;
}

GlObject AttachRenderbuffer(unsigned attachment, unsigned format, PixelSize size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

GlObject AttachTexture(unsigned attachment, unsigned format, PixelSize size) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
    // Without filtering, which a depth texture does not allow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

}  // namespace engine
