#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

struct Guid {
    /// Takes 32 hexadecimal digits, with or without the usual hyphens and braces; anything else is a `FormatError`.
    static Guid Parse(std::string_view text);

    /// In lower case, with hyphens.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace foundation
