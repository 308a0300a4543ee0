/*
 * Turns UTF-8 into letters with pen positions. `Set` decodes the text once, then has `BreakLines`
 * measure it at ever smaller sizes until it fits. `BreakLines` leaves x counted from the start of
 * each line, and `Align` then moves the pens into the box, relying on the lines, extent and font
 * size of the last try.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <optional>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.96f;
// Tested after a try, so the final size can lie a little below: 8.1 is followed by 7.776, which is
// kept.
constexpr float kSmallestFontSize = 8.0f;

/// Takes one character off the front. Malformed bytes give some character, and never read past the end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    // At least 1, even for a stray continuation byte, so the loop in `Set` always ends.
    const std::size_t length = std::min<std::size_t>(std::clamp(leadingOnes, 1, 4), text.size());
    // Keeps the lead byte's payload. E2 82 AC has three leading ones: E2 gives 2, the next byte
    // 0x82, and the last 0x20AC.
    char32_t code = lead & (0x7FU >> leadingOnes);
    for (const char byte : text.substr(1, length - 1)) {
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    text.remove_prefix(length);
    return code;
}

}  // namespace

void DescribeEnum(TypeBuilder<TextAlign>& type) {
    type.Values({{"Centre", TextAlign::Centre}, {"Left", TextAlign::Left}, {"Right", TextAlign::Right}});
}

void TextLayout::Set(const Font& font, std::string_view text, const TextFormat& format, Vector2 box) {
    _letters.clear();
    while (!text.empty()) {
        _letters.push_back({TakeCharacter(text), {}});
    }

    constexpr float kUnlimited = std::numeric_limits<float>::max();
    const Vector2 limit(box.x > 0.0f ? box.x : kUnlimited, box.y > 0.0f ? box.y : kUnlimited);
    for (_fontSize = format.fontSize;; _fontSize *= kShrinkStep) {
        BreakLines(font, format.wraps ? limit.x : kUnlimited);
        if (!format.shrinks || _fontSize <= kSmallestFontSize || (_extent.x <= limit.x && _extent.y <= limit.y)) {
            break;
        }
    }
    Align(font, format.align, box.x);
}

void TextLayout::BreakLines(const Font& font, float maxWidth) {
    _lines.clear();
    std::optional<Line> atLastSpace;
    float x = 0.0f;
    for (std::size_t i = 0; i < _letters.size();) {
        const char32_t code = _letters[i].code;
        // The last letter is measured as if a space followed.
        const char32_t next = i + 1 < _letters.size() ? _letters[i + 1].code : U' ';
        _letters[i++].pen.x = x;
        if (code == U' ' || code == U'\n') {
            // The line ends after the space, but its width is taken before it, so a trailing space
            // does not count.
            atLastSpace = Line{i, x};
        }
        x += font.Advance(code, next) * _fontSize;
        // A newline has just set `atLastSpace`, so it is never empty here. A word too long for a
        // line runs over, having no space to break at.
        if (code == U'\n' || (x > maxWidth && atLastSpace)) {
            _lines.push_back(*atLastSpace);
            // Goes back to the letter after the break; those already passed get new pens on the
            // next line.
            i = atLastSpace->end;
            atLastSpace.reset();
            x = 0.0f;
        }
    }
    // Added even for empty text, since the maximum below needs at least one line.
    _lines.push_back({_letters.size(), x});
    _extent = {std::ranges::max(_lines, {}, &Line::width).width,
               _fontSize * (1.0f + kLineHeight * static_cast<float>(_lines.size() - 1))};
}

void TextLayout::Align(const Font& font, TextAlign align, float boxWidth) {
    const float leftShare = align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
    // Centres the span from the last baseline to the top of the first line's capitals. With two
    // lines at size 40 and capitals of 0.7, the baselines are 11 and -39, and the capitals reach
    // 39.
    float baseline = (_extent.y - _fontSize - font.CapitalHeight() * _fontSize) / 2.0f;
    std::size_t i = 0;
    for (const Line& line : _lines) {
        // A line of 120 in a box of 200 starts at -100, -60 or -20 for left, centre and right.
        const float left = (boxWidth - line.width) * leftShare - boxWidth / 2.0f;
        for (; i < line.end; ++i) {
            _letters[i].pen = {left + _letters[i].pen.x, baseline};
        }
        baseline -= kLineHeight * _fontSize;
    }
}

}  // namespace engine
