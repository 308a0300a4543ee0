#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// Prints `members` as one line of JSON on standard output, after the virtual time "t", and flushes it.
void Report(double seconds, const nlohmann::ordered_json& members);

/// To three decimals, so that it prints short.
double Rounded(double value);

}  // namespace playtest
