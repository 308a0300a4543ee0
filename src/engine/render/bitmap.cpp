/*
 * Holds pictures as rows of four-byte pixels with the bottom row first, and reads and writes them
 * as image files, whose rows run from the top. `Decode`, `EncodePng` and `EncodeJpeg` therefore
 * all pass through `FromRowsReversed`. `Halved` makes the next smaller picture, with integers
 * where both sides are even and with weighted footprints otherwise.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// Guards against a small file that claims a huge picture.
constexpr int kLongestSide = 8192;

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// The encoder may hand over a file in several pieces, so each one is appended to the string behind
// `file`.
void AppendBytes(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

/// One pixel of a smaller row or column: the weights of the larger one's pixels from `first` on, which add up to 1.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

/// A side of `from` pixels shrunk to `to`, where each new pixel covers `from / to` old ones, partly those at its ends.
std::vector<Footprint> Footprints(int from, int to) {
    // Shrinking 5 to 2 gives a scale of 2.5. The first new pixel covers 0 to 2.5 with weights 0.4,
    // 0.4 and 0.2; the second starts at old pixel 2 with 0.2, 0.4 and 0.4, so the middle pixel is
    // shared.
    const double scale = static_cast<double>(from) / to;
    std::vector<Footprint> footprints(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * scale;
        const double end = (i + 1) * scale;
        Footprint& footprint = footprints[static_cast<std::size_t>(i)];
        footprint.first = static_cast<int>(start);
        // `j < from` keeps an `end` that rounding pushed past the side from adding a pixel that
        // does not exist.
        for (int j = footprint.first; j < from && j < end; ++j) {
            const double covered = std::min<double>(j + 1, end) - std::max<double>(j, start);
            footprint.weights.push_back(static_cast<float>(covered / scale));
        }
    }
    return footprints;
}

}  // namespace

Pixel ToPixel(Color color) {
    // The conversion to bytes cuts off the fraction, so adding a half rounds: 0.5 becomes 127.5,
    // then 128. Clamping first keeps 1.0 at 255.
    return Pixel(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Bitmap::Bitmap(PixelSize size, Color fill) : _size(size) {
    // Checked before the casts below, which would turn a negative side into a huge count. A side
    // of zero is allowed and gives no pixels.
    if (size.width < 0 || size.height < 0) {
        throw ArgumentOutOfRangeError("size");
    }
    _pixels.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), ToPixel(fill));
}

std::optional<PixelSize> Bitmap::DecodeSize(std::string_view bytes) {
    const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    PixelSize size;
    // The order matters: the signature limits the formats to PNG and JPEG, then the header fills
    // `size`, and only then can the sides be compared. A side of 8192 still passes.
    if (!isKnownFormat ||
        stbi_info_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr) == 0 ||
        std::max(size.width, size.height) > kLongestSide) {
        return std::nullopt;
    }
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // Reads the header alone, so a picture that is too large is refused before memory is taken for
    // its pixels.
    std::optional<PixelSize> size = DecodeSize(bytes);
    if (!size) {
        return std::nullopt;
    }
    // The decoder's memory is freed on every way out, also when copying the rows throws. Asking
    // for `kChannels` gives pictures without alpha four bytes per pixel as well.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size->width, &size->height, nullptr,
                              kChannels),
        &stbi_image_free);
    // A good header does not mean good data: a file that is cut short can fail only here.
    if (!decoded) {
        return std::nullopt;
    }
    return FromRowsReversed(*size, reinterpret_cast<const Pixel*>(decoded.get()));
}

std::string Bitmap::EncodePng() const {
    std::string file;
    // The flipped copy is a temporary that lives until the call ends, so its data stays valid
    // while the encoder reads it. The last 0 means rows without padding.
    stbi_write_png_to_func(AppendBytes, &file, Width(), Height(), kChannels, UpsideDown()._pixels.data(), 0);
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string file;
    stbi_write_jpg_to_func(AppendBytes, &file, Width(), Height(), kChannels, UpsideDown()._pixels.data(), quality);
    return file;
}

Color Bitmap::GetPixel(int x, int y) const {
    const Vector4 rgba = Vector4(At(x, y)) / 255.0f;
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Tested while still signed, since a negative number cast to `std::size_t` would be large. In
    // a picture 4 wide, x 1 and y 2 give index 9.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw ArgumentOutOfRangeError("pixel");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
}

Bitmap Bitmap::UpsideDown() const {
    return FromRowsReversed(_size, _pixels.data());
}

Bitmap Bitmap::Halved() const {
    // A side of 1 stays 1, so a 5 by 1 picture becomes 2 by 1.
    const PixelSize size{std::max(1, Width() / 2), std::max(1, Height() / 2)};
    if (Width() % 2 == 0 && Height() % 2 == 0) {
        return HalvedEvenly(size);
    }
    const std::vector<Footprint> columns = Footprints(Width(), size.width);
    const std::vector<Footprint> rows = Footprints(Height(), size.height);
    // Across first, into a picture of the new width and the old height; then down.
    std::vector<Vector4> across(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(Height()));
    // The sums stay floats between the two passes, so each channel is rounded once, at the end.
    for (int y = 0; y < Height(); ++y) {
        const Pixel* row = &_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width())];
        Vector4* out = &across[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width)];
        for (const Footprint& column : columns) {
            Vector4 sum(0.0f);
            for (std::size_t k = 0; k < column.weights.size(); ++k) {
                sum += Vector4(row[static_cast<std::size_t>(column.first) + k]) * column.weights[k];
            }
            *out++ = sum;
        }
    }
    Bitmap halved;
    halved._size = size;
    halved._pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    for (const Footprint& row : rows) {
        for (int x = 0; x < size.width; ++x) {
            Vector4 sum(0.0f);
            for (std::size_t k = 0; k < row.weights.size(); ++k) {
                const std::size_t y = static_cast<std::size_t>(row.first) + k;
                sum += across[y * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)] * row.weights[k];
            }
            // Adding a half rounds to the nearest byte, and the clamp holds back what small errors
            // in the weights could push past 255.
            halved._pixels.emplace_back(glm::clamp(sum + 0.5f, 0.0f, 255.0f));
        }
    }
    return halved;
}

// Needs both sides even and `size` exactly half of them, as each new pixel is the plain mean of a
// 2 by 2 block.
Bitmap Bitmap::HalvedEvenly(PixelSize size) const {
    Bitmap halved;
    halved._size = size;
    halved._pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    const auto width = static_cast<std::size_t>(Width());
    for (std::size_t y = 0; y < static_cast<std::size_t>(size.height); ++y) {
        const Pixel* low = &_pixels[2 * y * width];
        const Pixel* high = low + width;
        for (std::size_t x = 0; x < 2 * static_cast<std::size_t>(size.width); x += 2) {
            // Four bytes add up to as much as 1020, hence the 16-bit sums. The 2 rounds the
            // division: 10, 11, 11 and 11 make 43, then 45, and a quarter of that is 11 rather
            // than 10.
            const glm::u16vec4 sum = glm::u16vec4(low[x]) + glm::u16vec4(low[x + 1]) + glm::u16vec4(high[x]) +
                                     glm::u16vec4(high[x + 1]) + glm::u16vec4(2);
            halved._pixels.emplace_back(sum / glm::u16vec4(4));
        }
    }
    return halved;
}

// `pixels` must hold width times height pixels without gaps; they are copied. Reversing twice
// gives the first order back, so one function serves both reading and writing.
Bitmap Bitmap::FromRowsReversed(PixelSize size, const Pixel* pixels) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    Bitmap flipped;
    flipped._size = size;
    flipped._pixels.reserve(width * height);
    // Counts from `height` down to 1 and copies row `row - 1`, because an unsigned counter never
    // drops below zero. With a height of 3, rows 2, 1 and 0 are copied.
    for (std::size_t row = height; row > 0; --row) {
        flipped._pixels.insert(flipped._pixels.end(), pixels + (row - 1) * width, pixels + row * width);
    }
    return flipped;
}

}  // namespace engine
