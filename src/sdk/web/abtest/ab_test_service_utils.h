#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/web/abtest/json_serializer.h"

namespace sdk::AbTestServiceUtils {

/// Makes a name fit for a path: '_' takes the place of each character but ASCII letters, digits, '_' and '-'.
std::string FormatProjectName(std::string_view projectName);
bool IsValidProjectName(std::string_view projectName);

JsonSerializerSettings CreateDefaultJsonSerializerSettings();
JsonSerializerSettings CreateAdvancedJsonSerializerSettings();
JsonSerializer CreateDefaultJsonSerializer(std::optional<JsonSerializerSettings> settings = std::nullopt);

}  // namespace sdk::AbTestServiceUtils
