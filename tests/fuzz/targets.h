#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

/// Gives the bytes to a reader, and tells whether that accepted them. Whatever it throws is a finding.
using Target = bool (*)(std::string_view bytes);

/// By the name of their folder in corpus/. They need a running engine.
const std::map<std::string, Target, std::less<>>& Targets();

}  // namespace fuzz
