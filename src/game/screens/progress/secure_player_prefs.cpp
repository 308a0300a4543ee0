/*
 * Stores entries as AES-enciphered Base64 text, the name as well as the value, in the engine's
 * preferences. Typed setters turn the value into text and pass it to `SetString`; typed getters go
 * through `Read`, which deciphers and parses. Lookups rely on `Encrypt` giving the same text for
 * the same name each time.
 */
#include "game/screens/progress/secure_player_prefs.h"

#include <strings.h>

#include "engine/assets/assets.h"
#include "engine/platform/cipher.h"
#include "engine/platform/preferences.h"
#include "foundation/extensions/number_text.h"
#include "game/screens/progress/secure_store_settings.h"

namespace game {
namespace {

using engine::Preferences;

const std::string& CipherKey() {
    // Loaded on the first use and kept for the rest of the run.
    static const std::string key =
        engine::Assets::Load<SecureStoreSettings>("settings/SecureStoreSettings.json")->passPhrase;
    return key;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word(foundation::Trim(text));
    const bool isTrue = strcasecmp(word.c_str(), "True") == 0;
    // Case is ignored, so "TRUE" is true; another word, such as "1", gives no value, which `Read`
    // turns into a `FormatError`.
    return isTrue || strcasecmp(word.c_str(), "False") == 0 ? std::optional(isTrue) : std::nullopt;
}

template <class T, class Parser>
T Read(std::string_view key, Parser parse) {
    const std::string stored = Preferences::GetString(SecurePlayerPrefs::Encrypt(key));
    // A missing entry is answered here, before the deciphering, which would otherwise be given
    // empty text.
    if (stored.empty()) {
        return T();
    }
    std::optional<T> value = parse(SecurePlayerPrefs::Decrypt(stored));
    if (!value) {
        throw engine::FormatError("The text is not a value of the requested type");
    }
    return *std::move(value);
}

}  // namespace

std::string SecurePlayerPrefs::Encrypt(std::string_view toEncrypt) {
    return engine::ToBase64(engine::AesEncrypt(CipherKey(), toEncrypt));
}

std::string SecurePlayerPrefs::Decrypt(std::string_view toDecrypt) {
    return engine::AesDecrypt(CipherKey(), engine::FromBase64(toDecrypt));
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(Encrypt(key), Encrypt(value));
}

void SecurePlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SecurePlayerPrefs::SetFloat(std::string_view key, float value) {
    // `std::to_string` would keep only six decimals and turn 0.0000001 into 0.
    SetString(key, foundation::RoundTripText(value));
}

void SecurePlayerPrefs::SetBool(std::string_view key, bool value) {
    // These words have to be ones that `ParseBool` accepts.
    SetString(key, value ? "True" : "False");
}

std::string SecurePlayerPrefs::GetString(std::string_view key) {
    // Any deciphered text is a valid string, so the parser just passes it on.
    return Read<std::string>(key, std::identity());
}

int SecurePlayerPrefs::GetInt(std::string_view key) {
    return Read<int>(key, foundation::ParseNumber<int>);
}

float SecurePlayerPrefs::GetFloat(std::string_view key) {
    return Read<float>(key, foundation::ParseNumber<float>);
}

bool SecurePlayerPrefs::GetBool(std::string_view key) {
    return Read<bool>(key, ParseBool);
}

bool SecurePlayerPrefs::HasKey(std::string_view key) {
    return Preferences::HasKey(Encrypt(key));
}

void SecurePlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(Encrypt(key));
}

void SecurePlayerPrefs::DeleteAll() {
    Preferences::DeleteAll();
}

void SecurePlayerPrefs::Save() {
    Preferences::Save();
}

}  // namespace game
