/*
 * Reads and writes sixteen bytes as hexadecimal text. Both directions keep the bytes in the order
 * in which their digits are written, so parsing the output of ToString gives an equal value.
 */
#include "foundation/extensions/guid.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "foundation/extensions/number_text.h"

namespace foundation {

Guid Guid::Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('{') && text.ends_with('}')) {
        text = text.substr(1, text.size() - 2);
    }
    // Hyphens are removed only when they stand at the four usual places; elsewhere they remain and
    // make the parse fail.
    const bool hasHyphens =
        text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-';
    std::string digits(text);
    if (hasHyphens) {
        std::erase(digits, '-');
    }

    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        // The length is tested before substr is called, so text of a wrong size fails in the first
        // round.
        const auto byte = digits.size() == 32 ? ParseHex(digits.substr(2 * i, 2)) : std::nullopt;
        if (!byte) {
            throw engine::FormatError(fmt::format("'{}' is not a GUID", text));
        }
        guid.bytes[i] = static_cast<std::uint8_t>(*byte);
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Groups of 4, 2, 2, 2 and 6 bytes give 8, 4, 4, 4 and 12 digits.
        const bool startsGroup = i == 4 || i == 6 || i == 8 || i == 10;
        text += fmt::format("{}{:02x}", startsGroup ? "-" : "", bytes[i]);
    }
    return text;
}

}  // namespace foundation
