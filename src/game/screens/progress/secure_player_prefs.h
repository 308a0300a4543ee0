#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The preference store with names and values enciphered. A missing entry reads as empty, 0 or false; one that cannot
/// be read throws `FormatError` or `CryptographicError`.
class SecurePlayerPrefs {
public:
    SecurePlayerPrefs() = delete;

    static std::string Encrypt(std::string_view toEncrypt);
    static std::string Decrypt(std::string_view toDecrypt);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBool(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Clears the whole store, the plain entries of other modules too.
    static void DeleteAll();
    static void Save();

    static std::vector<std::uint8_t> ToUtf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::string FromUtf8Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
};

}  // namespace game
