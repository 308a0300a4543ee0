#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/screen.h"
#include "engine/math/color.h"

namespace engine {

/// sRGB with straight alpha.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixels in memory, in rows from the bottom.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color fill = kClear);

    /// Reads a PNG or JPEG file's bytes; none when they are neither, or broken.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// As `Decode`, but reads only as far as the header.
    static std::optional<PixelSize> DecodeSize(std::string_view bytes);
    std::string EncodePng() const;
    /// `quality` is from 1 to 100.
    std::string EncodeJpeg(int quality = 75) const;

    PixelSize Size() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }

    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color) { At(x, y) = ToPixel(color); }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// For those who want their rows from the top.
    Bitmap UpsideDown() const;
    /// The next smaller mip map: each side halved, rounded down and at least 1, and each pixel the average of the
    /// area that it covers.
    Bitmap Halved() const;

private:
    static Bitmap FromRowsReversed(PixelSize size, const Pixel* pixels);
    /// `Halved` for even sides, which is far the most common case, and much quicker.
    Bitmap HalvedEvenly(PixelSize size) const;
    /// Throws `ArgumentOutOfRangeError` outside the bitmap.
    std::size_t IndexOf(int x, int y) const;

    PixelSize _size;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
