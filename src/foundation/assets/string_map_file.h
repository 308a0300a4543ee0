#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace foundation {

using StringMap = std::map<std::string, std::string>;

/// A file that is one JSON object of texts. None when it is missing; anything else in it is logged and reads as empty.
std::optional<StringMap> ReadStringMap(const std::filesystem::path& path);

}  // namespace foundation
