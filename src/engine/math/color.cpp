/*
 * Converts colours from hex text and to and from HSV, treating hue as a circle of six sectors.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits at most
    // always fit 32 bits.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // "#FF8000" becomes 0xFF8000FF, which is opaque.
        rgba = rgba << 8U | 0xffU;
    }
    const auto channel = [rgba](unsigned shift) { return static_cast<float>(rgba >> shift & 0xffU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(Vector3 hsv) {
    const auto channel = [hsv](float sector) {
        // For hue 1/3, k is 1 for red, 5 for green and 3 for blue; at full saturation and value
        // that gives 0, 1, 0.
        const float k = glm::mod(sector + hsv.x * 6.0f, 6.0f);
        return hsv.z * (1.0f - hsv.y * Clamp01(std::min(k, 4.0f - k)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // A grey has no hue, and black would divide by zero below.
    if (chroma <= 0.0f) {
        return {0.0f, 0.0f, value};
    }
    float sector = 4.0f + (r - g) / chroma;
    if (value == r) {
        sector = (g - b) / chroma;
    } else if (value == g) {
        sector = 2.0f + (b - r) / chroma;
    }
    // Red with some blue gives a negative sector, which `fract` wraps: -0.5 becomes about 0.917.
    return {glm::fract(sector / 6.0f), chroma / value, value};
}

}  // namespace engine
