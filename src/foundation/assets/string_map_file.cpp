/*
 * Reads a JSON file into a string map and keeps two failures apart: null for a file that could not
 * be read, an empty map for one that could not be parsed.
 */
#include "foundation/assets/string_map_file.h"

#include "engine/core/files.h"
#include "foundation/json/json_convert.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {

std::optional<StringMap> ReadStringMap(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    // This wording stays when the parser returns no value without throwing.
    std::string problem = "The text is broken";
    try {
        if (std::optional<StringMap> map = Json::Deserialize<StringMap>(*text)) {
            return map;
        }
    } catch (const engine::Error& error) {
        problem = error.what();
    }
    CustomDebug::LogErrorFormat("{} is not a JSON object of strings: {}", path.string(), problem);
    // Not null, so callers do not report a broken file as missing.
    return StringMap();
}

}  // namespace foundation
