#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/resident_memory.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// The game offline, and with consent given, as a player who has started it before.
void PrepareFolder(const test::TemporaryFolder& folder) {
    engine::ReplaceFile(folder.Path() / "data/prefs.json", R"({"was_privacy_popups_shown": 1})");
    engine::ReplaceFile(folder.Path() / "settings/SimulatedPhone.json", R"({"network": false})");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::vector<std::string> GameArguments(const test::TemporaryFolder& folder) {
    return {"--development",           "--size", "540x960", "--data-dir", folder.Path() / "data", "--settings",
            folder.Path() / "settings"};
}

/// Reads lines until one holds `sign`; false when the output ended first.
bool WaitFor(test::ChildProcess& child, std::string_view sign) {
    std::optional<std::string> line;
    do {
        line = child.ReadLine();
    } while (line && line->find(sign) == std::string::npos);
    return line.has_value();
}

/// The time that all threads of a process have had on a processor.
std::chrono::nanoseconds ProcessorTime(int processId) {
    std::chrono::nanoseconds total{};
    std::error_code threadEnded;
    for (const fs::directory_entry& thread :
         fs::directory_iterator(fs::path("/proc") / std::to_string(processId) / "task", threadEnded)) {
        std::int64_t nanoseconds = 0;
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        total += std::chrono::nanoseconds(nanoseconds);
    }
    return total;
}

std::uint64_t ReadCount(const fs::path& file) {
    std::uint64_t count = 0;
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&count), sizeof(count));
    return count;
}

/// From starting a program to its printing `sign`; the game with its window and its sound, offline, and with consent
/// given. Memory is read once the last of the launches has settled.
void Launch(benchmark::State& state, const char* program, std::string_view sign) {
    constexpr std::chrono::seconds kSettlingTime(4);
    const test::TemporaryFolder folder;
    PrepareFolder(folder);

    for (benchmark::IterationCount launches = 0; [[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        test::ChildProcess child(program, GameArguments(folder));
        if (!WaitFor(child, sign)) {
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

/// The game in the salon, minimised: the share of one processor that it takes, and the frames that it shows. The
/// window is unmapped, which is what minimising does to it; this X server has no window manager to ask.
void Minimised(benchmark::State& state) {
    constexpr std::chrono::seconds kSettlingTime(1);
    constexpr std::chrono::seconds kMeasuredTime(5);
    const test::TemporaryFolder folder;
    PrepareFolder(folder);
    const fs::path swaps = folder.Path() / "swaps";
    setenv("GLAMORA_SWAP_COUNT", swaps.c_str(), 1);
    const std::string counter = (engine::ProgramFolder() / "libswap_counter.so").string();

    double processorShare = 0.0;
    double framesShown = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        setenv("LD_PRELOAD", counter.c_str(), 1);
        test::ChildProcess child("glamora", GameArguments(folder));
        unsetenv("LD_PRELOAD");
        if (!WaitFor(child, "[MGM] Level 0 loaded")) {
            state.SkipWithError("The game ended too early");
            break;
        }
        std::this_thread::sleep_for(kSettlingTime);
        if (std::system("xdotool search --sync --onlyvisible --name '^Glamora$' windowunmap --sync") != 0) {
            state.SkipWithError("Cannot minimise the window");
            break;
        }
        std::this_thread::sleep_for(kSettlingTime);

        const auto start = std::chrono::steady_clock::now();
        const std::chrono::nanoseconds startTime = ProcessorTime(child.Id());
        const std::uint64_t startCount = ReadCount(swaps);
        std::this_thread::sleep_for(kMeasuredTime);
        const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;
        const std::chrono::duration<double> processorTime = ProcessorTime(child.Id()) - startTime;
        processorShare += 100.0 * processorTime / wallTime;
        framesShown += static_cast<double>(ReadCount(swaps) - startCount);
        state.SetIterationTime(wallTime.count());
    }
    state.counters["corePercent"] = benchmark::Counter(processorShare, benchmark::Counter::kAvgIterations);
    state.counters["framesShown"] = benchmark::Counter(framesShown, benchmark::Counter::kAvgIterations);
}

void FiveTimes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

BENCHMARK_CAPTURE(Launch, BareWindow, "bare_window", "First frame")->Apply(FiveTimes);
BENCHMARK_CAPTURE(Launch, ToFirstFrame, "glamora", "First frame")->Apply(FiveTimes);
BENCHMARK_CAPTURE(Launch, ToGameScene, "glamora", "[MGM] Level 0 loaded")->Apply(FiveTimes);
BENCHMARK(Minimised)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

}  // namespace
