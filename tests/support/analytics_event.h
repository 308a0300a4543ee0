#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace test {

/// The arguments of a "QKAppsflyerLogRichEvent" call as "name key=value ...". Of the session id, only the key.
inline std::string DescribeEvent(const nlohmann::json& arguments) {
    std::string event = arguments[0];
    for (std::size_t i = 0; i < arguments[2].size(); ++i) {
        const std::string key = arguments[2][i];
        event += " " + key + (key == "session_id" ? "" : "=" + arguments[3][i].get<std::string>());
    }
    return event;
}

}  // namespace test
