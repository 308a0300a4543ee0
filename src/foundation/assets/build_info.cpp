/*
 * Reads the build's string map from the application data folder on first use and answers lookups
 * from that copy.
 */
#include "foundation/assets/build_info.h"

#include "foundation/assets/path_utils.h"

namespace foundation {

const StringMap& BuildInfo::BuildInfoDictionary() {
    // A missing file is remembered as an empty map and not looked for again.
    static const StringMap info =
        ReadStringMap(PathUtils::ApplicationDataFolder() / BuildInfoFilePath).value_or(StringMap());
    return info;
}

std::string BuildInfo::GetInfoByKey(const std::string& key) {
    const auto found = BuildInfoDictionary().find(key);
    return found != BuildInfoDictionary().end() ? found->second : "";
}

}  // namespace foundation
