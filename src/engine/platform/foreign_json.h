#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Parses a JSON object that comes from outside the game. Throws `FormatError` for anything else, and for a text so
/// deep or so long that handling its tree could overflow the stack or stall a frame. The message never quotes the text.
nlohmann::ordered_json ParseForeignJsonObject(std::string_view text);

/// Compact text. Bytes that are not UTF-8, which a server's header may bring in, are replaced.
std::string ToJsonText(const nlohmann::ordered_json& json);

}  // namespace engine
