/*
 * Measures, shifts and converts colours held as floats or as bytes. The byte versions of
 * brightness, saturation and hue scale the channels to 0..1 and call the float versions, while the
 * float ToHex goes the other way and formats the byte pixel. Alpha takes no part in the measures.
 */
#include "foundation/extensions/color_extension.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/bitmap.h"

namespace foundation {
namespace {

using engine::Color;
using engine::Random;

Color ToColor(Color32 c) {
    const engine::Vector4 shares = engine::Vector4(c) / 255.0f;
    return {shares.r, shares.g, shares.b, shares.a};
}

// The braced list makes minmax return values rather than references, so the pair outlives the
// list.
std::pair<float, float> Extremes(Color color) {
    return std::minmax({color.r, color.g, color.b});
}

// The tolerance is relative to the largest channel. Black passes as 0 <= 0, and both black and
// white count as grey, which keeps GetSaturation from dividing by zero.
bool IsGrey(Color color) {
    const auto [min, max] = Extremes(color);
    return max - min <= 1e-6f * std::abs(max);
}

}  // namespace

Color ColorExtension::RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value()};
}

float ColorExtension::GetBrightness(Color color) {
    const auto [min, max] = Extremes(color);
    return (max + min) / 2.0f;
}

float ColorExtension::GetSaturation(Color color) {
    const auto [min, max] = Extremes(color);
    // For (0.6, 0.2, 0.2) the brightness is 0.4, so the result is 0.4 / 0.8 = 0.5.
    return IsGrey(color) ? 0.0f : (max - min) / (GetBrightness(color) <= 0.5f ? max + min : 2.0f - max - min);
}

float ColorExtension::GetHue(Color color) {
    return IsGrey(color) ? 0.0f : std::fmod(color.ToHsv().x * 360.0f, 360.0f);
}

Color ColorExtension::Shift(Color c, float shift) {
    return {engine::Clamp01(c.r + shift), engine::Clamp01(c.g + shift), engine::Clamp01(c.b + shift), c.a};
}

std::string ColorExtension::ToHex(Color c) {
    return Color32Extension::ToHex(engine::ToPixel(c));
}

Color32 Color32Extension::RandomColor() {
    return {Random::Range(0, 256), Random::Range(0, 256), Random::Range(0, 256), 255};
}

std::uint32_t Color32Extension::ToUInt(Color32 color) {
    // Widening to unsigned first keeps the shift by 24 out of the sign bit of an int. Red 1, green
    // 2, blue 3 and alpha 255 give 0xFF010203.
    const glm::uvec4 wide(color);
    return wide.a << 24 | wide.r << 16 | wide.g << 8 | wide.b;
}

std::int32_t Color32Extension::ToInt(Color32 color) {
    // An alpha of 128 or more sets the top bit, so the result is negative: opaque black gives
    // -16777216.
    return static_cast<std::int32_t>(ToUInt(color));
}

Color32 Color32Extension::ToColor32(std::uint32_t color) {
    // Each channel keeps only the low eight bits of its argument, so no masks are needed.
    return {color >> 16, color >> 8, color, color >> 24};
}

float Color32Extension::GetBrightness(Color32 color) {
    return ColorExtension::GetBrightness(ToColor(color));
}

float Color32Extension::GetSaturation(Color32 color) {
    return ColorExtension::GetSaturation(ToColor(color));
}

float Color32Extension::GetHue(Color32 color) {
    return ColorExtension::GetHue(ToColor(color));
}

Color32 Color32Extension::Shift(Color32 c, Byte shift) {
    // The sum is made in int and then capped: 200 + 100 gives 255, where byte arithmetic would
    // wrap to 44.
    return {glm::min(glm::ivec3(c) + int{shift}, 255), c.a};
}

std::string Color32Extension::ToHex(Color32 c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace foundation
