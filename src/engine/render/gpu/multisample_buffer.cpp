#include "engine/render/gpu/multisample_buffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int kSamples = 4;

}  // namespace

unsigned MultisampleBuffer::Framebuffer(PixelSize size) {
    if (size.width > _size.width || size.height > _size.height) {
        _size = {std::max(size.width, _size.width), std::max(size.height, _size.height)};
        _framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        _color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, kSamples);
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, kSamples);
    }
    return _framebuffer.Name();
}

GlObject AttachRenderbuffer(unsigned attachment, unsigned format, PixelSize size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace engine
