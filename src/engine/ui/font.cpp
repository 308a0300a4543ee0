/*
 * Turns a TrueType file into letter pictures and em measures. Draw rasterises a plain letter
 * straight from its outline, while a rimmed one is cut from that letter's distance field, which is
 * worked out at one size on first use, then kept and scaled. stb_truetype goes on reading the
 * file's bytes, so they must stay in place as long as the font lives.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include "engine/assets/assets.h"

namespace engine {
namespace {

// Rims of every size are cut from one small distance field a letter, because working a field out is slow.
constexpr float kFieldEm = 48.0f;
constexpr int kFieldPadding = 10;
constexpr unsigned char kFieldEdge = 220;
// A field value is 220 on the outline and drops by 22 a field pixel, reaching 0 at the padding's
// 10 pixels. That is 10 / 48, or 0.208 em, a little beyond the widest rim.
constexpr float kFieldStepsPerPixel = static_cast<float>(kFieldEdge) / kFieldPadding;

float Sample(const GlyphPicture& picture, Vector2 point) {
    const auto at = [&](int x, int y) -> float {
        const bool isInside = x >= 0 && y >= 0 && x < picture.size.x && y < picture.size.y;
        return isInside ? static_cast<float>(picture.values[static_cast<std::size_t>(y) * picture.size.x + x]) : 0.0f;
    };
    const Vector2 texel = point - Vector2(picture.offset) - 0.5f;
    const glm::ivec2 low = glm::floor(texel);
    const Vector2 t = glm::fract(texel);
    return Lerp(Lerp(at(low.x, low.y), at(low.x + 1, low.y), t.x),
                Lerp(at(low.x, low.y + 1), at(low.x + 1, low.y + 1), t.x), t.y);
}

}  // namespace

Font::Font(const std::string& assetPath)
    : _file(Assets::ReadBytes(assetPath)), _info(std::make_unique<stbtt_fontinfo>()) {
    constexpr std::size_t kHeaderSize = 12;
    const auto* bytes = reinterpret_cast<const unsigned char*>(_file.data());
    // A short file is turned away before the library reads its header. A collection of faces is
    // refused too, as its first font does not start at offset 0.
    if (_file.size() < kHeaderSize || stbtt_GetFontOffsetForIndex(bytes, 0) != 0 ||
        stbtt_InitFont(_info.get(), bytes, 0) == 0) {
        throw AssetError(assetPath, "not a TrueType font");
    }
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1.0f);
    int top = 0;
    stbtt_GetCodepointBox(_info.get(), 'H', nullptr, nullptr, nullptr, &top);
    _capitalHeight = static_cast<float>(top) * _emsPerUnit;
}

Font::~Font() = default;

float Font::Advance(char32_t code, char32_t next) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(_info.get(), static_cast<int>(code), &advance, nullptr);
    advance += stbtt_GetCodepointKernAdvance(_info.get(), static_cast<int>(code), static_cast<int>(next));
    return static_cast<float>(advance) * _emsPerUnit;
}

GlyphPicture Font::Draw(char32_t code, float emPixels, float rimPixels) {
    const float scale = emPixels * _emsPerUnit;
    glm::ivec2 low{};
    glm::ivec2 high{};
    stbtt_GetCodepointBitmapBox(_info.get(), static_cast<int>(code), scale, scale, &low.x, &low.y, &high.x, &high.y);
    if (code <= U' ' || low == high) {
        return {};
    }

    // The field knows no distance past its padding, so wider rims are cut down to what it can
    // give.
    rimPixels = std::min(rimPixels, kWidestRim * emPixels);
    const int margin = static_cast<int>(std::ceil(rimPixels));
    GlyphPicture picture{.size = high - low + 2 * margin, .offset = low - margin};
    picture.values.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y);
    if (margin == 0) {
        stbtt_MakeCodepointBitmap(_info.get(), picture.values.data(), picture.size.x, picture.size.y, picture.size.x,
                                  scale, scale, static_cast<int>(code));
        return picture;
    }

    const GlyphPicture& field = DistanceField(code);
    const float zoom = emPixels / kFieldEm;
    auto value = picture.values.begin();
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Vector2 centre = Vector2(picture.offset + glm::ivec2(x, y)) + 0.5f;
            // A sample of 176 lies 44 / 22 = 2 field pixels outside the outline. At 96 pixels an
            // em the zoom is 2, so that is 4 picture pixels, and a rim of 4 gives it a coverage of
            // one half. The edge thus fades over one pixel.
            const float distance = (kFieldEdge - Sample(field, centre / zoom)) / kFieldStepsPerPixel * zoom;
            *value++ = static_cast<std::uint8_t>(Clamp01(rimPixels - distance + 0.5f) * 255.0f);
        }
    }
    return picture;
}

const GlyphPicture& Font::DistanceField(char32_t code) {
    const auto [entry, isNew] = _distanceFields.try_emplace(code);
    GlyphPicture& field = entry->second;
    if (isNew) {
        const auto release = [](unsigned char* values) { stbtt_FreeSDF(values, nullptr); };
        // The library allocates the field, so the deleter hands it back even if the copy throws.
        const std::unique_ptr<unsigned char, decltype(release)> values(stbtt_GetCodepointSDF(
            _info.get(), kFieldEm * _emsPerUnit, static_cast<int>(code), kFieldPadding, kFieldEdge, kFieldStepsPerPixel,
            &field.size.x, &field.size.y, &field.offset.x, &field.offset.y));
        field.values.assign(values.get(), values.get() + field.size.x * field.size.y);
    }
    return field;
}

}  // namespace engine
