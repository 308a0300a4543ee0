/*
 * Turns the throwing getters of `SecurePlayerPrefs` into optionals: all three public methods go
 * through `Read`, which catches the two errors of a damaged entry and hands them to `Report`.
 */
#include "game/screens/progress/saved_value_reader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/cipher.h"
#include "game/screens/progress/secure_player_prefs.h"

namespace game {

template <class T>
std::optional<T> SavedValueReader::Read(std::string_view key, T (*get)(std::string_view)) const {
    try {
        // Tells a missing entry from a saved 0 or false, which the getters return alike.
        if (SecurePlayerPrefs::HasKey(key)) {
            return get(key);
        }
    } catch (const engine::FormatError& error) {
        Report(key, error);
    } catch (const engine::CryptographicError& error) {
        Report(key, error);
    }
    return std::nullopt;
}

std::optional<int> SavedValueReader::Int(std::string_view key) const {
    return Read(key, &SecurePlayerPrefs::GetInt);
}

std::optional<bool> SavedValueReader::Bool(std::string_view key) const {
    return Read(key, &SecurePlayerPrefs::GetBool);
}

std::optional<std::string> SavedValueReader::String(std::string_view key) const {
    return Read(key, &SecurePlayerPrefs::GetString);
}

void SavedValueReader::Report(std::string_view key, const std::exception& error) const {
    // `emplace` reports true only for a key new to this reader, so a damaged value that is read
    // again and again is logged once.
    if (_reportedKeys.emplace(key).second) {
        engine::Log::Warning(
            fmt::format("[SP] The saved {} is unreadable, so its default is used: {}", key, error.what()));
    }
}

}  // namespace game
