#pragma once

#include "engine/core/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl_object.h"

namespace engine {

/// Colour and depth for a picture with smooth edges. On a graphics device it holds several samples a pixel. A software
/// renderer would build every shader anew for those, and again to resolve them, which stalls the frame of the first
/// photo; there it is instead twice as wide and as high, and the picture is halved on the processor. At 32 bytes a
/// pixel it is too large for each render texture to have its own, so they take turns at one, which grows to fit them.
class MultisampleBuffer {
public:
    explicit MultisampleBuffer(bool isSupersampled) : _isSupersampled(isSupersampled) {}

    bool IsSupersampled() const { return _isSupersampled; }
    /// The name of a framebuffer that can hold a picture of that size.
    unsigned Framebuffer(PixelSize size);
    /// How large a picture of that size is drawn into it.
    PixelSize DrawingSize(PixelSize size) const;
    /// With several samples a pixel: brings a picture of that size into the framebuffer bound for drawing.
    void Resolve(PixelSize size);
    /// Supersampled: a picture of that size, with premultiplied alpha as it was drawn.
    Bitmap ReadPicture(PixelSize size);

private:
    bool _isSupersampled;
    PixelSize _size{0, 0};
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
};

/// Gives the bound framebuffer a new buffer. `samples` is 0 for a plain one.
GlObject AttachRenderbuffer(unsigned attachment, unsigned format, PixelSize size, int samples);
/// The same, as a texture that shaders read texel by texel.
GlObject AttachTexture(unsigned attachment, unsigned format, PixelSize size);

}  // namespace engine
