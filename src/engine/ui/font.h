#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

struct stbtt_fontinfo;

namespace engine {

/// One byte a pixel, rows from the top.
struct GlyphPicture {
    std::vector<std::uint8_t> values;
    glm::ivec2 size{};
    /// From the pen to the top left corner, with y down.
    glm::ivec2 offset{};
};

/// A TrueType face. Measures are in ems.
class Font {
public:
    /// The widest rim that `Draw` can give.
    static constexpr float kWidestRim = 0.18f;

    explicit Font(const std::string& assetPath);
    ~Font();

    /// From one letter's pen position to the next one's.
    float Advance(char32_t code, char32_t next) const;
    float CapitalHeight() const { return _capitalHeight; }

    /// The coverage of a letter, fattened by `rimPixels` all round.
    GlyphPicture Draw(char32_t code, float emPixels, float rimPixels);

private:
    const GlyphPicture& DistanceField(char32_t code);

    std::string _file;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0.0f;
    float _capitalHeight = 0.0f;
    std::map<char32_t, GlyphPicture> _distanceFields;
};

}  // namespace engine
