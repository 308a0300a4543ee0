/*
 * Turns project names into names fit for a path and makes serializers with their settings; a name
 * is valid exactly when formatting leaves it unchanged.
 */
#include "sdk/web/abtest/ab_test_service_utils.h"

#include <cctype>

namespace sdk::AbTestServiceUtils {

std::string FormatProjectName(std::string_view projectName) {
    std::string formatted;
    for (const char character : projectName) {
        const auto byte = static_cast<unsigned char>(character);
        // Continuation bytes of UTF-8 are skipped, so a character of several bytes gives one '_':
        // "é" is C3 A9, where C3 becomes '_' and A9 adds nothing.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            formatted += (byte < 0x80 && std::isalnum(byte)) || character == '-' ? character : '_';
        }
    }
    return formatted;
}

bool IsValidProjectName(std::string_view projectName) {
    return FormatProjectName(projectName) == projectName;
}

JsonSerializerSettings CreateDefaultJsonSerializerSettings() {
    return {};
}

JsonSerializerSettings CreateAdvancedJsonSerializerSettings() {
    return {.convertsColors = true};
}

JsonSerializer CreateDefaultJsonSerializer(std::optional<JsonSerializerSettings> settings) {
    return JsonSerializer(settings.value_or(CreateDefaultJsonSerializerSettings()));
}

}  // namespace sdk::AbTestServiceUtils
