#include <chrono>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/resident_memory.h"
#include "support/temporary_folder.h"

namespace {

/// From starting a program to its printing `sign`; the game with its window and its sound, offline, and with consent
/// given. Memory is read once the last of the launches has settled.
void Launch(benchmark::State& state, const char* program, std::string_view sign) {
    constexpr std::chrono::seconds kSettlingTime(4);
    const test::TemporaryFolder folder;
    engine::ReplaceFile(folder.Path() / "data/prefs.json", R"({"was_privacy_popups_shown": 1})");
    engine::ReplaceFile(folder.Path() / "settings/SimulatedPhone.json", R"({"network": false})");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    for (benchmark::IterationCount launches = 0; [[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        test::ChildProcess child(program, {"--development", "--size", "540x960", "--data-dir", folder.Path() / "data",
                                           "--settings", folder.Path() / "settings"});
        std::optional<std::string> line;
        do {
            line = child.ReadLine();
        } while (line && line->find(sign) == std::string::npos);
        if (!line) {
            state.SkipWithError("The program ended too early");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (++launches == state.max_iterations) {
            std::this_thread::sleep_for(kSettlingTime);
            state.counters["residentMB"] = test::ResidentMegabytes(child.Id());
        }
    }
}

void FiveTimes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

BENCHMARK_CAPTURE(Launch, BareWindow, "bare_window", "First frame")->Apply(FiveTimes);
BENCHMARK_CAPTURE(Launch, ToFirstFrame, "glamora", "First frame")->Apply(FiveTimes);
BENCHMARK_CAPTURE(Launch, ToGameScene, "glamora", "[MGM] Level 0 loaded")->Apply(FiveTimes);

}  // namespace
