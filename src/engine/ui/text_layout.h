#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class Font;

enum class TextAlign { Centre, Left, Right };
void DescribeEnum(TypeBuilder<TextAlign>& type);

struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    /// The height of an em.
    float fontSize = 48.0f;
    TextAlign align = TextAlign::Centre;
    /// Breaks lines between words at the width of the box.
    bool wraps = false;
    /// Makes the letters smaller until the text fits its box.
    bool shrinks = true;
};

/// Sets UTF-8 text in a box that is centred on the origin. Capitals end up centred vertically. A box without a width
/// or a height sets no limit that way.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        /// On the baseline.
        Vector2 pen;
    };

    void Set(const Font& font, std::string_view text, const TextFormat& format, Vector2 box);

    const std::vector<Letter>& Letters() const { return _letters; }
    /// After any shrinking.
    float FontSize() const { return _fontSize; }
    Vector2 Extent() const { return _extent; }

private:
    struct Line {
        std::size_t end;
        float width;
    };

    void BreakLines(const Font& font, float maxWidth);
    void Align(const Font& font, TextAlign align, float boxWidth);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0.0f;
    Vector2 _extent{};
};

}  // namespace engine
