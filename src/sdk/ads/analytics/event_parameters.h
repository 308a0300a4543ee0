#pragma once

#include <string>

#include <nlohmann/ordered_map.hpp>

namespace sdk {

/// In the order in which they were added, which is the order in which they are sent.
using EventParameters = nlohmann::ordered_map<std::string, std::string>;

}  // namespace sdk
