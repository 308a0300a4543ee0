#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/extensions/date_time.h"
#include "foundation/json/json_convert.h"

namespace foundation {

/// Typed access to the preference store, under plain keys. Booleans and enumerations are stored as integers; doubles,
/// moments and records as texts. Main thread only.
class CustomPlayerPrefs {
public:
    static constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "{:.17G}";
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr engine::DateTime DEFAULT_DATE_TIME = kMinDateTime;
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    static void SetDateTime(std::string_view key, engine::DateTime value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);

    /// Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
    /// A stored text that is no moment is a `FormatError` or an `ArgumentError`.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue = DEFAULT_DATE_TIME);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);

    /// An empty optional or pointer is stored as the empty text.
    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
        const std::string json = JsonConvert::SerializeObject(value);
        SetString(key, json == "null" ? DEFAULT_STRING : json, saveImmediately);
    }

    template <class T>
    static std::optional<T> GetObjectValue(std::string_view key) {
        const std::string json = GetString(key);
        return json.empty() ? std::nullopt : JsonConvert::DeserializeObject<T>(json);
    }

    template <class T>
    static void SetEnumValue(std::string_view key, T value, bool isSaveImmediately = false) {
        SetInt(key, static_cast<int>(value), isSaveImmediately);
    }

    template <class T>
    static T GetEnumValue(std::string_view key, T defaultValue) {
        return static_cast<T>(GetInt(key, static_cast<int>(defaultValue)));
    }

    static bool HasKey(std::string_view key);
    /// Saves at once.
    static void DeleteKey(std::string_view key);
    /// Clears the whole store, the game's progress included, and saves at once.
    static void DeleteAll();
    static void Save();
};

}  // namespace foundation
