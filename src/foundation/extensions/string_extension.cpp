/*
 * Holds text helpers that build a new string or look something up and leave the caller's text
 * alone. Number shortening walks the text run by run, and the removers share one erase. The
 * parsers turn a failed parse into the caller's default instead of an error.
 */
#include "foundation/extensions/string_extension.h"

#include <algorithm>

#include "foundation/extensions/number_text.h"

namespace foundation::StringExtension {
namespace {

// Cuts digits off without rounding: "1999" keeps one digit and the next as a tenth, giving "1.9k".
// A run of three digits or fewer stays as it is.
std::string ShortenDigits(std::string_view digits) {
    if (digits.size() <= 3) {
        return std::string(digits);
    }
    const bool isMillions = digits.size() > 6;
    const std::size_t kept = digits.size() - (isMillions ? 6 : 3);
    std::string text(digits.substr(0, kept));
    // A tenth appears after one or two kept digits and not when it is zero: "1050" gives "1k",
    // "123456" gives "123k".
    if (kept <= 2 && digits[kept] != '0') {
        text += {'.', digits[kept]};
    }
    return text + (isMillions ? 'M' : 'k');
}

}  // namespace

std::string GetShortNumberForm(std::string_view s) {
    std::string text;
    while (!s.empty()) {
        const std::string_view digits = s.substr(0, s.find_first_not_of("0123456789"));
        text += digits.empty() ? std::string(1, s.front()) : ShortenDigits(digits);
        // Advancing by at least one character gets past a non-digit; with zero the loop would not
        // end.
        s.remove_prefix(std::max<std::size_t>(digits.size(), 1));
    }
    return text;
}

std::string RemoveCharsControl(std::string s) {
    // As unsigned char, the bytes of UTF-8 letters are 128 or more and stay; as negative chars
    // they would be erased. Tabs and carriage returns go.
    std::erase_if(s, [](unsigned char c) { return c < ASCII_WS && c != ASCII_NL; });
    return s;
}

std::string RemoveChars(std::string s, char removeChar) {
    std::erase(s, removeChar);
    return s;
}

std::string RemoveCharsNewline(std::string s) {
    return RemoveChars(std::move(s), ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string s) {
    return RemoveChars(std::move(s), ASCII_WS);
}

// Starts a new word at each capital except at the start of the output: "PlayerId" gives
// "player_id", and "HTTP" gives "h_t_t_p".
std::string PascalToSnakeCase(std::string_view s) {
    std::string text;
    for (const char c : s) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        if (isUpper && !text.empty()) {
            text += UNDERSCORE_SYMBOL;
        }
        text += isUpper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace) {
    if (const std::size_t at = source.rfind(find); at != std::string::npos) {
        source.replace(at, find.size(), replace);
    }
    return source;
}

std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replace) {
    std::string text(source);
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
    // matching its own output.
    for (auto at = text.find(find); at != std::string::npos; at = text.find(find, at + replace.size())) {
        text.replace(at, find.size(), replace);
    }
    return text;
}

std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : s) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

float ParseFloat(std::string_view str, float defaultValue) {
    return ParseNumber<float>(str).value_or(defaultValue);
}

int ParseInt(std::string_view str, int defaultValue) {
    return ParseNumber<int>(str).value_or(defaultValue);
}

std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue) {
    return ParseNumber<std::uint16_t>(str).value_or(defaultValue);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

int IndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    const auto found = std::ranges::find_if(s, callback);
    return found == s.end() ? -1 : static_cast<int>(found - s.begin());
}

int LastIndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    // The distance from the match to rend is its index plus one. In "abc" a match on 'b' gives 2 -
    // 1 = 1; no match gives 0 - 1 = -1.
    return static_cast<int>(s.rend() - std::find_if(s.rbegin(), s.rend(), callback)) - 1;
}

}  // namespace foundation::StringExtension
