#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::StringExtension {

inline constexpr char UNDERSCORE_SYMBOL = '_';
inline constexpr int STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;
inline constexpr char ASCII_NL = '\n';
inline constexpr char ASCII_WS = ' ';

/// Shortens every run of digits: "25000 of 1200" becomes "25k of 1.2k".
std::string GetShortNumberForm(std::string_view s);

/// Keeps line feeds.
std::string RemoveCharsControl(std::string s);
std::string RemoveChars(std::string s, char removeChar);
std::string RemoveCharsNewline(std::string s);
std::string RemoveCharsWhiteSpace(std::string s);

std::string PascalToSnakeCase(std::string_view s);
std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace);
/// `find` must not be empty.
std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replace);
/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view s, char separator);

float ParseFloat(std::string_view str, float defaultValue = 0.0f);
int ParseInt(std::string_view str, int defaultValue = 0);
std::uint16_t ParseUShort(std::string_view str, std::uint16_t defaultValue = 0);

/// For ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool IsNullOrEmpty(std::string_view s) {
    return s.empty();
}

// Both give -1 when no character fits.
int IndexOf(std::string_view s, const std::function<bool(char)>& callback);
int LastIndexOf(std::string_view s, const std::function<bool(char)>& callback);

}  // namespace foundation::StringExtension
