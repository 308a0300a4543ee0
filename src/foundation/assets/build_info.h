#pragma once

#include "foundation/assets/string_map_file.h"

namespace foundation {

/// What the build left about itself, if anything. Read once.
class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";
    static constexpr const char* BuildInfoFilePath = "Resources/build_info.json";

    static const StringMap& BuildInfoDictionary();
    /// Empty for an unknown key.
    static std::string GetInfoByKey(const std::string& key);
};

}  // namespace foundation
