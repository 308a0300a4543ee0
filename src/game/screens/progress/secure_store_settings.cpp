/*
 * Describes the pass phrase to the reflection layer and rejects one that is not exactly 32 letters
 * or digits with a `DataError`.
 */
#include "game/screens/progress/secure_store_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/errors.h"

namespace game {

void SecureStoreSettings::Describe(engine::TypeBuilder<SecureStoreSettings>& type) {
    type.Field("passPhrase", &SecureStoreSettings::passPhrase);
    type.Check([](const SecureStoreSettings& settings) {
        // Takes an unsigned char because `isalnum` is undefined for most negative values.
        const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
        if (settings.passPhrase.size() != 32 || !std::ranges::all_of(settings.passPhrase, isLetterOrDigit)) {
            throw engine::DataError("passPhrase must be 32 ASCII letters and digits");
        }
    });
}

}  // namespace game
