/*
 * Trims text, reads hexadecimal and writes real numbers so that they read back unchanged. The
 * writer checks each attempt with ParseNumber, so the two must agree on the format.
 */
#include "foundation/extensions/number_text.h"

#include <cmath>

#include <fmt/format.h>

namespace foundation {
namespace {

/// With `usualDigits` significant digits when those are enough, else with as many as it takes.
template <class Real>
std::string ShortestText(Real value, int usualDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // The G format drops trailing zeros, so 0.1f gives "0.1" at once, while a float third needs
    // eight digits: "0.33333334". The loop ends at max_digits10, which is enough for any finite
    // value.
    for (int digits = usualDigits;; ++digits) {
        std::string text = fmt::format("{:.{}G}", value, digits);
        if (digits == std::numeric_limits<Real>::max_digits10 || ParseNumber<Real>(text) == value) {
            return text;
        }
    }
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of nothing but white space gives an empty view; substr would throw for npos.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned number = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), number, 16);
    // Requiring the stop at the end rejects trailing characters; empty or overflowing input sets
    // the error.
    return error == std::errc() && stop == digits.end() ? std::optional(number) : std::nullopt;
}

std::string RoundTripText(float value) {
    return ShortestText(value, 7);
}

std::string RoundTripText(double value) {
    return ShortestText(value, 15);
}

}  // namespace foundation
