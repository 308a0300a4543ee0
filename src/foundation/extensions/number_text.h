#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The number that makes up the whole text, in the invariant form: white space around it and a leading sign are
/// allowed, and in a real number commas between groups of digits. None when it does not fit a `Number`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits(Trim(text));
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    if constexpr (std::is_floating_point_v<Number>) {
        std::erase(digits, ',');
    }
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Hexadecimal digits and nothing else.
std::optional<unsigned> ParseHex(std::string_view digits);

// The shortest text that reads back as the same number: "0.1", "1E+20", "NaN", "-Infinity".
std::string RoundTripText(float value);
std::string RoundTripText(double value);

}  // namespace foundation
