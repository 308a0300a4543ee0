/*
 * Writes text as a quoted JSON string and reads such a string back. Writing decodes UTF-8 into
 * code points and escapes what is not printable ASCII, so the output is plain ASCII. Reading
 * copies ordinary bytes unchanged and turns escapes into UTF-8. The helpers take what they use off
 * the front of a shared view, so the caller's position moves along with them.
 */
#include "foundation/json/json_string.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "foundation/extensions/number_text.h"

namespace foundation {
namespace {

// Matched by position with `kEscapeLetters`: the line feed and the letter n both stand at index 2.
// Change the two together.
constexpr std::string_view kEscaped = "\b\t\n\f\r\"\\";
constexpr std::string_view kEscapeLetters = "btnfr\"\\";

constexpr unsigned kReplacementCharacter = 0xFFFD;
constexpr unsigned kHighSurrogates = 0xD800;
constexpr unsigned kLowSurrogates = 0xDC00;
constexpr unsigned kSurrogateMask = 0x3FF;
constexpr unsigned kFirstPaired = 0x10000;

unsigned char TakeByte(std::string_view& text) {
    const char byte = text.front();
    text.remove_prefix(1);
    return static_cast<unsigned char>(byte);
}

unsigned TakeCodePoint(std::string_view& text) {
    const unsigned char lead = TakeByte(text);
    // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010, so
    // three bytes, and the mask below keeps its low four bits, 2. With 0x82 and 0xAC to follow,
    // the point becomes 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    unsigned point = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that does not belong stays in the text and starts the next code point.
            return kReplacementCharacter;
        }
        point = point << 6 | (TakeByte(text) & 0x3Fu);
    }
    // A length of 1 is a continuation byte without a lead, and UTF-8 has no sequences longer than
    // four bytes.
    return length >= 2 && length <= 4 && point <= 0x10FFFF ? point : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, unsigned point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
        return;
    }
    const int trailing = 1 + static_cast<int>(point >= 0x800) + static_cast<int>(point >= kFirstPaired);
    // The shift puts the length mark into the low byte, 0xC0, 0xE0 or 0xF0 for one, two or three
    // trailing bytes, and the cast drops the rest. For 0x20AC this gives 0xE2, then 0x82 and 0xAC.
    text += static_cast<char>(0xFF80 >> trailing | point >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
}

/// Takes the digits of a "\u" escape, and the next escape too if the two are a surrogate pair.
unsigned TakeEscapedCodePoint(std::string_view& text) {
    const auto unitAt = [&](std::size_t at) {
        return text.size() >= at + 4 ? ParseHex(text.substr(at, 4)) : std::nullopt;
    };
    const std::optional<unsigned> unit = unitAt(0);
    if (!unit) {
        throw engine::FormatError("A \\u escape needs four hexadecimal digits");
    }
    text.remove_prefix(4);

    // The digits start after the two characters of the escape mark. A missing or bad second escape
    // counts as 0, which is no low surrogate, so it stays in the text to be read on its own.
    const unsigned next = text.starts_with("\\u") ? unitAt(2).value_or(0) : 0;
    if ((*unit & ~kSurrogateMask) != kHighSurrogates || (next & ~kSurrogateMask) != kLowSurrogates) {
        return *unit;
    }
    text.remove_prefix(6);
    // Each half carries ten bits: D83D and DE00 give 0x3D << 10 | 0x200, which is 0xF600, and
    // adding 0x10000 makes 0x1F600.
    return kFirstPaired + ((*unit & kSurrogateMask) << 10 | (next & kSurrogateMask));
}

/// An unknown escape stands for nothing.
void TakeEscape(std::string_view& text, std::string& result) {
    const auto letter = static_cast<char>(TakeByte(text));
    if (letter == 'u') {
        AppendCodePoint(result, TakeEscapedCodePoint(text));
    } else if (letter == '/') {
        // The slash has its own branch because the writer does not escape it, so it is absent from
        // the tables.
        result += letter;
    } else if (const std::size_t index = kEscapeLetters.find(letter); index != std::string_view::npos) {
        result += kEscaped[index];
    }
}

}  // namespace

std::string QuoteJsonString(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        // Looked up before `TakeCodePoint` removes the character from the view.
        const std::size_t escape = kEscaped.find(text.front());
        const unsigned point = TakeCodePoint(text);
        if (escape != std::string_view::npos) {
            quoted += {'\\', kEscapeLetters[escape]};
        } else if (point >= ' ' && point <= '~' && point != '"' && point != '\\') {
            quoted += static_cast<char>(point);
        } else if (point < kFirstPaired) {
            quoted += fmt::format("\\u{:04x}", point);
        } else {
            // The reverse of the joining above: 0x1F600 gives D83D and DE00. The low half needs no
            // subtraction, because the low ten bits of 0x10000 are zero.
            quoted += fmt::format("\\u{:04x}\\u{:04x}", kHighSurrogates + ((point - kFirstPaired) >> 10),
                                  kLowSurrogates + (point & kSurrogateMask));
        }
    }
    return quoted + '"';
}

std::string TakeJsonString(std::string_view& text) {
    std::string result;
    // Drops the opening quote without a check, so the view must start with one; the parser calls
    // this only on a STRING token.
    text.remove_prefix(1);
    // Text that ends without a closing quote is accepted, and what was gathered so far is
    // returned.
    while (!text.empty()) {
        const auto c = static_cast<char>(TakeByte(text));
        if (c == '"') {
            break;
        }
        if (c != '\\') {
            result += c;
        } else if (!text.empty()) {
            // `TakeEscape` takes a byte at once, so it needs a text that is not empty; a lone
            // backslash at the very end is dropped.
            TakeEscape(text, result);
        }
    }
    return result;
}

}  // namespace foundation
