/*
 * Writes the steps to a scenario file, runs the runner on it as a child process and keeps the
 * parsed stats lines of its output.
 */
#include "benchmarks/runner_play.h"

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace test {

std::vector<nlohmann::json> PlayInRunner(benchmark::State& state, const std::string& steps,
                                         std::vector<std::string> arguments) {
    const TemporaryFolder folder;
    engine::ReplaceFile(folder.Path() / "scenario.txt", steps);
    arguments.push_back(folder.Path() / "scenario.txt");
    ChildProcess runner("playtest", std::move(arguments));
    std::vector<nlohmann::json> lines;
    while (const std::optional<std::string> line = runner.ReadLine()) {
        if (line->find(R"("stats":{)") != std::string::npos) {
            lines.push_back(nlohmann::json::parse(*line));
        }
    }
    // SkipWithError does not leave the function, so a failed run still returns the lines read
    // before it ended, perhaps fewer than the caller expects.
    if (runner.ExitStatus() != 0) {
        state.SkipWithError("The scenario failed");
    }
    return lines;
}

}  // namespace test
