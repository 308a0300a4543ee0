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

void AppendBytes(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

}  // namespace

Pixel ToPixel(Color color) {
    return Pixel(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Bitmap::Bitmap(PixelSize size, Color fill) : _size(size) {
    if (size.width < 0 || size.height < 0) {
        throw ArgumentOutOfRangeError("size");
    }
    _pixels.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), ToPixel(fill));
}

std::optional<PixelSize> Bitmap::DecodeSize(std::string_view bytes) {
    const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    PixelSize size;
    if (!isKnownFormat ||
        stbi_info_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr) == 0 ||
        std::max(size.width, size.height) > kLongestSide) {
        return std::nullopt;
    }
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    std::optional<PixelSize> size = DecodeSize(bytes);
    if (!size) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size->width, &size->height, nullptr,
                              kChannels),
        &stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    return FromRowsReversed(*size, reinterpret_cast<const Pixel*>(decoded.get()));
}

std::string Bitmap::EncodePng() const {
    std::string file;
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
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw ArgumentOutOfRangeError("pixel");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
}

Bitmap Bitmap::UpsideDown() const {
    return FromRowsReversed(_size, _pixels.data());
}

Bitmap Bitmap::FromRowsReversed(PixelSize size, const Pixel* pixels) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    Bitmap flipped;
    flipped._size = size;
    flipped._pixels.reserve(width * height);
    for (std::size_t row = height; row > 0; --row) {
        flipped._pixels.insert(flipped._pixels.end(), pixels + (row - 1) * width, pixels + row * width);
    }
    return flipped;
}

}  // namespace engine
