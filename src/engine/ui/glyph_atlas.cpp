#include "engine/ui/glyph_atlas.h"

#include <vector>

#include "engine/render/coverage_texture.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 2048;
/// Most of the time few letters are in use, so the atlas starts low, and grows when it is full.
constexpr int kFirstAtlasHeight = 256;
constexpr int kHighestAtlas = 1024;
/// Keeps the filter from reaching into the next letter.
constexpr int kMargin = 1;
constexpr int kRimStepsPerPixel = 4;

/// Small letters are drawn finer than they are shown, so that they stay crisp between two pixels. Sizes come in steps,
/// so that resizing the window does not fill the atlas.
int DrawnSize(float emPixels) {
    const float wanted = std::clamp(std::min(2.0f * emPixels, emPixels + 24.0f), 8.0f, 256.0f);
    return static_cast<int>(std::ceil(wanted / 4.0f)) * 4;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Font& font)
    : _font(font), _texture(std::make_shared<CoverageTexture>(PixelSize{kAtlasWidth, kFirstAtlasHeight})) {}

const Texture& GlyphAtlas::GetTexture() const {
    return *_texture;
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t code, float emPixels, float rimEms) {
    const int size = DrawnSize(emPixels);
    const auto em = static_cast<float>(size);
    const int rimSteps = RoundToInt(rimEms * em * kRimStepsPerPixel);
    const auto [entry, isNew] = _glyphs.try_emplace({code, size, rimSteps});
    if (isNew) {
        entry->second = Store(_font.Draw(code, em, static_cast<float>(rimSteps) / kRimStepsPerPixel), em);
    }
    return entry->second;
}

bool GlyphAtlas::ClearIfFull() {
    if (!std::exchange(_isFull, false)) {
        return false;
    }
    if (_texture->Height() < kHighestAtlas) {
        _texture = std::make_shared<CoverageTexture>(PixelSize{kAtlasWidth, 2 * _texture->Height()});
    }
    _glyphs.clear();
    _next = {};
    _rowHeight = 0;
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphPicture& picture, float emPixels) {
    const glm::ivec2 size = picture.size + 2 * kMargin;
    if (_next.x + size.x > _texture->Width()) {
        _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    }
    _isFull = _isFull || _next.y + size.y > _texture->Height();
    if (_isFull || picture.values.empty()) {
        return {};
    }

    std::vector<std::uint8_t> patch(static_cast<std::size_t>(size.x) * size.y, 0);
    auto coverage = picture.values.begin();
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x) {
            patch[static_cast<std::size_t>(y + kMargin) * size.x + x + kMargin] = *coverage++;
        }
    }
    _texture->WritePixels(_next.x, _next.y, {size.x, size.y}, patch);

    // The quad ends in the middle of the margin.
    const Vector2 extent = Vector2(size) - 1.0f;
    const Vector2 corner = Vector2(picture.offset.x, -picture.offset.y - picture.size.y) - 0.5f;
    const Vector2 texel = Vector2(_next) + 0.5f;
    const Vector2 atlas(_texture->Width(), _texture->Height());
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return {{corner / emPixels, (corner + extent) / emPixels}, {texel / atlas, (texel + extent) / atlas}};
}

}  // namespace engine
