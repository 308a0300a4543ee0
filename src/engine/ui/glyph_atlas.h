#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/math/rect.h"

namespace engine {

class Font;
class CoverageTexture;
class Texture;
struct GlyphPicture;

/// The letters in use, each drawn white at the size at which it is shown, in one texture.
class GlyphAtlas {
public:
    struct Glyph {
        /// From the pen, in ems. Empty for a blank.
        Rect box;
        Rect uv;
    };

    explicit GlyphAtlas(Font& font);

    /// `emPixels` is the size on the screen. Gives a blank when there is no room left.
    Glyph Find(char32_t code, float emPixels, float rimEms);
    const Texture& GetTexture() const;

    /// Forgets all letters if one found no room since the last call, and grows unless it is as large as it may be.
    bool ClearIfFull();

private:
    Glyph Store(const GlyphPicture& picture, float emPixels);

    Font& _font;
    std::shared_ptr<CoverageTexture> _texture;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    /// Letters are put side by side in rows.
    glm::ivec2 _next{};
    int _rowHeight = 0;
    bool _isFull = false;
};

}  // namespace engine
