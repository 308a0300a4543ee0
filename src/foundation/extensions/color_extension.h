#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace foundation {

using Color32 = glm::u8vec4;

namespace ColorExtension {

using engine::Color;

/// Opaque.
Color RandomColor();

constexpr Color Set(Color /*c*/, float r, float g, float b, float a) {
    return {r, g, b, a};
}
constexpr Color SetR(Color c, float r) {
    return {r, c.g, c.b, c.a};
}
constexpr Color SetG(Color c, float g) {
    return {c.r, g, c.b, c.a};
}
constexpr Color SetB(Color c, float b) {
    return {c.r, c.g, b, c.a};
}
constexpr Color SetA(Color c, float a) {
    return c.WithAlpha(a);
}

// The measures of hue, saturation and lightness.
float GetBrightness(Color color);
float GetSaturation(Color color);
/// In degrees from 0 up to 360; 0 for a grey.
float GetHue(Color color);

/// Keeps the alpha.
Color Shift(Color c, float shift);
/// "#RRGGBBAA".
std::string ToHex(Color c);

}  // namespace ColorExtension

/// The same for colours of four bytes.
namespace Color32Extension {

using Byte = std::uint8_t;

Color32 RandomColor();

constexpr Color32 Set(Color32 /*c*/, Byte r, Byte g, Byte b, Byte a) {
    return {r, g, b, a};
}
constexpr Color32 SetR(Color32 c, Byte r) {
    return {r, c.g, c.b, c.a};
}
constexpr Color32 SetG(Color32 c, Byte g) {
    return {c.r, g, c.b, c.a};
}
constexpr Color32 SetB(Color32 c, Byte b) {
    return {c.r, c.g, b, c.a};
}
constexpr Color32 SetA(Color32 c, Byte a) {
    return {c.r, c.g, c.b, a};
}

// Packed as 0xAARRGGBB.
std::uint32_t ToUInt(Color32 color);
std::int32_t ToInt(Color32 color);
Color32 ToColor32(std::uint32_t color);

float GetBrightness(Color32 color);
float GetSaturation(Color32 color);
float GetHue(Color32 color);

Color32 Shift(Color32 c, Byte shift);
std::string ToHex(Color32 c);

}  // namespace Color32Extension

}  // namespace foundation
