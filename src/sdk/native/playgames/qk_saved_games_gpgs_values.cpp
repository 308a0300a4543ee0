/*
 * Reads and writes single values of the progress in memory. The typed setters all pass through
 * Set; the getters take a copy from Find and convert it by the type it holds. A missing key comes
 * back as null, which ends in the caller's default. The cloud is touched only through Save.
 */
#include <cmath>
#include <limits>

#include "foundation/extensions/number_text.h"
#include "sdk/native/playgames/qk_saved_games_gpgs.h"

namespace sdk {
namespace {

using engine::DateTime;
using foundation::JsonValue;

// Tries the types in turn, recursing on the rest until one matches what the value holds. A stored
// true becomes 1.0 and a stored int 7 becomes 7.0.
template <class Number, class... Others>
std::optional<double> AsFirstOf(const JsonValue& value) {
    if (const Number* number = value.TryAs<Number>()) {
        return static_cast<double>(*number);
    }
    if constexpr (sizeof...(Others) > 0) {
        return AsFirstOf<Others...>(value);
    }
    return std::nullopt;
}

/// None unless the value is a number or a boolean.
std::optional<double> AsNumber(const JsonValue& value) {
    return AsFirstOf<bool, int, std::int64_t, float, double>(value);
}

// A moment throws, while null or a text passes through AsNumber to the fallback.
double NumberOr(const JsonValue& value, double fallback) {
    if (value.TryAs<DateTime>() != nullptr) {
        value.ThrowInvalidCast(engine::TypeOf<double>());
    }
    return AsNumber(value).value_or(fallback);
}

}  // namespace

void QKSavedGamesGPGS::SetBool(const std::string& key, bool value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QKSavedGamesGPGS::SetFloat(const std::string& key, float value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QKSavedGamesGPGS::SetDouble(const std::string& key, double value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QKSavedGamesGPGS::SetInt(const std::string& key, int value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QKSavedGamesGPGS::SetDateTime(const std::string& key, engine::DateTime value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QKSavedGamesGPGS::SetString(const std::string& key, const std::string& value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

bool QKSavedGamesGPGS::GetBool(const std::string& key, bool defaultValue) {
    // Anything but zero counts as true, so a stored 0.25 gives true.
    return NumberOr(Find(key), defaultValue) != 0.0;
}

float QKSavedGamesGPGS::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(NumberOr(Find(key), defaultValue));
}

double QKSavedGamesGPGS::GetDouble(const std::string& key, double defaultValue) {
    return NumberOr(Find(key), defaultValue);
}

int QKSavedGamesGPGS::GetInt(const std::string& key, int defaultValue) {
    // Rounds by the current mode, which by default takes halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    const double whole = std::nearbyint(NumberOr(Find(key), defaultValue));
    // The negated range test also catches NaN, which fails both comparisons. It has to come before
    // the cast, because casting a double outside the range of int is undefined behaviour; a stored
    // 2147483648 throws here.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        throw engine::InvalidCastError("The saved value \"" + key + "\" does not fit an int");
    }
    return static_cast<int>(whole);
}

DateTime QKSavedGamesGPGS::GetDateTime(const std::string& key, DateTime defaultValue) {
    const JsonValue value = Find(key);
    // A number or boolean is sent to As as well, so that it throws instead of passing for a
    // missing key.
    return value.TryAs<DateTime>() != nullptr || AsNumber(value) ? value.As<DateTime>() : defaultValue;
}

std::string QKSavedGamesGPGS::GetString(const std::string& key, const std::string& defaultValue) {
    const JsonValue value = Find(key);
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    if (const auto* moment = value.TryAs<DateTime>()) {
        return foundation::ToGeneralText(*moment);
    }
    // Comes before AsNumber, which would turn true into 1.
    if (const auto* flag = value.TryAs<bool>()) {
        return *flag ? "True" : "False";
    }
    // Kept as a float because widening 0.1f to double would give the text 0.10000000149011612.
    if (const auto* single = value.TryAs<float>()) {
        return foundation::RoundTripText(*single);
    }
    const std::optional<double> number = AsNumber(value);
    return number ? foundation::RoundTripText(*number) : defaultValue;
}

void QKSavedGamesGPGS::DeleteKey(const std::string& key) {
    if (HasKey(key)) {
        gameProgress.erase(key);
        Save();
    }
}

void QKSavedGamesGPGS::DeleteAll() {
    if (!gameProgress.empty()) {
        gameProgress.clear();
        // Sends an empty object, so the cloud's copy is overwritten and not deleted as by
        // DeleteGameProgress.
        Save();
    }
}

void QKSavedGamesGPGS::Set(const std::string& key, JsonValue value, bool saveServerImmediately) {
    gameProgress[key] = std::move(value);
    if (saveServerImmediately) {
        Save();
    }
}

JsonValue QKSavedGamesGPGS::Find(const std::string& key) {
    // HasKey comes first because indexing would add a null entry for an unknown key, which HasKey
    // would then report and Save would send.
    return HasKey(key) ? gameProgress[key] : JsonValue();
}

}  // namespace sdk
