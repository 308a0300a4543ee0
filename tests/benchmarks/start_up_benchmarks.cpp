#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

/// From starting the real program, with its window and its sound, to the first level; offline, and with consent given.
void LaunchToGameScene(benchmark::State& state) {
    const test::TemporaryFolder folder;
    engine::ReplaceFile(folder.Path() / "data/prefs.json", R"({"was_privacy_popups_shown": 1})");
    engine::ReplaceFile(folder.Path() / "settings/SimulatedPhone.json", R"({"network": false})");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        test::ChildProcess game("glamora", {"--development", "--data-dir", folder.Path() / "data", "--settings",
                                            folder.Path() / "settings"});
        std::optional<std::string> line;
        do {
            line = game.ReadLine();
        } while (line && line->find("[MGM] Level 0 loaded") == std::string::npos);
        if (!line) {
            state.SkipWithError("The game ended before its first level");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(LaunchToGameScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
