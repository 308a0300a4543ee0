/*
 * Fixed text tokens, available at compile time: placeholder tags enclosed in percent signs, and
 * colour prefixes that carry their alpha in the last two digits.
 */
#pragma once

#include <string_view>

/// Placeholders in localized texts.
namespace foundation::Constants::LocalizationTags {

// The percent signs are part of the token, so a search or replacement must use the whole string.
inline constexpr std::string_view LINE = "%tag_line%";
inline constexpr std::string_view COMMA = "%tag_comma%";
inline constexpr std::string_view USER = "%tag_user%";
inline constexpr std::string_view TARGET = "%tag_target%";
inline constexpr std::string_view TYPE = "%tag_type%";
inline constexpr std::string_view KEY = "%tag_key%";
inline constexpr std::string_view NUMBER = "%tag_number%";
inline constexpr std::string_view START_COLOR = "%tag_start_color%";
inline constexpr std::string_view END_COLOR = "%tag_end_color%";

}  // namespace foundation::Constants::LocalizationTags

/// Colour markup: "^C", then RGBA in hexadecimal.
namespace foundation::Constants::TextColorTags {

inline constexpr std::string_view GRAY = "^C666666FF";
inline constexpr std::string_view GREEN = "^C64B804FF";
inline constexpr std::string_view BLUE = "^C0EB0EAFF";
inline constexpr std::string_view YELLOW = "^CFFFF00FF";
inline constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
// Alpha AA is 170 of 255, two thirds opaque. The red, green and blue differ from those of GREEN
// too.
inline constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
// The same red, green and blue as GRAY; only the alpha is lower.
inline constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
// BLUE with the alpha lowered from FF to AA.
inline constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
inline constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
inline constexpr std::string_view WHITE = "^CFFFFFFFF";

}  // namespace foundation::Constants::TextColorTags
