#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace test {

/// Plays `steps` in the playtest runner, given `arguments` before the scenario, and gives the lines of its `stats`
/// steps, in order. A run that fails marks the benchmark as failed.
std::vector<nlohmann::json> PlayInRunner(benchmark::State& state, const std::string& steps,
                                         std::vector<std::string> arguments = {});

}  // namespace test
