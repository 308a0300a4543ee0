/*
 * Typed values are reduced to the integers, floats and strings that the preference store takes,
 * and converted back on reading. The setters leave the write pending unless asked to save, while
 * both deletions save unconditionally. Booleans pass through the integer pair, doubles and moments
 * through the string pair.
 */
#include "foundation/prefs/custom_player_prefs.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "foundation/extensions/number_text.h"

namespace foundation {
namespace {

using engine::Preferences;

// Without the flag a value is only handed to the store, so a run of writes can share one `Save` at
// the end.
void SaveIf(bool isWanted) {
    if (isWanted) {
        Preferences::Save();
    }
}

}  // namespace

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Preferences::SetInt(key, value);
    SaveIf(isSaveImmediately);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Preferences::SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

// Seventeen significant digits are enough to get the same double back: 0.1 is written as
// 0.10000000000000001.
void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // The format spells these "NAN" and "INF", which other readers of the round-trip form do not take.
    SetString(key, std::isfinite(value) ? fmt::format(DOUBLE_FORMAT_SPECIFIER, value) : RoundTripText(value),
              isSaveImmediately);
}

// A moment is a 64-bit number, which the `int` preference may be too narrow for, so it is kept as
// decimal text.
void CustomPlayerPrefs::SetDateTime(std::string_view key, engine::DateTime value, bool isSaveImmediately) {
    SetString(key, std::to_string(ToBinary(value)), isSaveImmediately);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Preferences::SetString(key, value);
    SaveIf(isSaveImmediately);
}

// The default travels as an integer too, so a missing key yields it unchanged. A stored 2 reads as
// false even when the default is true.
bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

// Text that does not parse yields the default here, whereas `GetDateTime` throws for it.
double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    return ParseNumber<double>(GetString(key)).value_or(defaultValue);
}

engine::DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    const std::string text = GetString(key);
    // Empty text counts as not set. Other text has to be a number, so a damaged entry is reported
    // instead of passing for the default.
    if (text.empty()) {
        return defaultValue;
    }
    const std::optional<std::int64_t> binary = ParseNumber<std::int64_t>(text);
    if (!binary) {
        throw engine::FormatError(fmt::format("The preference '{}' holds no date and time", key));
    }
    return FromBinary(*binary);
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

bool CustomPlayerPrefs::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Save();
}

void CustomPlayerPrefs::DeleteAll() {
    Preferences::DeleteAll();
    Save();
}

void CustomPlayerPrefs::Save() {
    Preferences::Save();
}

}  // namespace foundation
