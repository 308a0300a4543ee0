#pragma once

#include "engine/core/screen.h"
#include "engine/render/gpu/gl_object.h"

namespace engine {

/// Colour and depth with several samples a pixel. At 32 bytes a pixel it is too large for each render texture to have
/// its own, so they take turns at one, which grows to fit them all.
class MultisampleBuffer {
public:
    /// The name of a framebuffer of at least that size.
    unsigned Framebuffer(PixelSize size);

private:
    PixelSize _size{0, 0};
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
};

/// Gives the bound framebuffer a new buffer. `samples` is 0 for a plain one.
GlObject AttachRenderbuffer(unsigned attachment, unsigned format, PixelSize size, int samples);

}  // namespace engine
