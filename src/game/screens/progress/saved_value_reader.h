#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace game {

/// Reads the encrypted store so that one damaged value cannot stop the game: it counts as missing, and is logged the
/// first time.
class SavedValueReader {
public:
    std::optional<int> Int(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<std::string> String(std::string_view key) const;

private:
    template <class T>
    std::optional<T> Read(std::string_view key, T (*get)(std::string_view)) const;
    void Report(std::string_view key, const std::exception& error) const;

    mutable std::set<std::string> _reportedKeys;
};

}  // namespace game
