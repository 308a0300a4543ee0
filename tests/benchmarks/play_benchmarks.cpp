#include <algorithm>
#include <chrono>

#include <sys/resource.h>

#include "benchmarks/runner_play.h"

namespace {

using Json = nlohmann::json;

using test::PlayInRunner;

/// For each of several levels in turn: `before`, then `measured`. Its time is the worst `figure` of the latter.
void WorstOfLevels(benchmark::State& state, const std::string& before, const std::string& measured,
                   const char* figure) {
    constexpr int kLevels = 6;
    std::string steps = "play 0\n";
    for (int level = 0; level < kLevels; ++level) {
        steps += before + "stats\n" + measured + "stats\n";
    }
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<Json> lines = PlayInRunner(state, steps);
        double milliseconds = 0.0;
        for (std::size_t i = 1; i < lines.size(); i += 2) {
            milliseconds = std::max(milliseconds, lines[i]["stats"][figure].get<double>());
        }
        state.SetIterationTime(milliseconds / 1000.0);
    }
}

// All three are of frames without drawing.

void FrameP99WhileAToolWorks(benchmark::State& state) {
    WorstOfLevels(state, "play 1\ntap Start\nwork 0.01\n", "work\n", "logicMsP99");
}

void FrameP99OfALevel(benchmark::State& state) {
    WorstOfLevels(state, "", "play 1\n", "logicMsP99");
}

/// A level ends with the next client in the chair.
void LongestFrameToTheNextClient(benchmark::State& state) {
    WorstOfLevels(state, "", "play 1\n", "logicMsMax");
}

void PlayOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

BENCHMARK(FrameP99WhileAToolWorks)->Apply(PlayOnce);
BENCHMARK(FrameP99OfALevel)->Apply(PlayOnce);
BENCHMARK(LongestFrameToTheNextClient)->Apply(PlayOnce);

/// The whole process, from its launch to its end.
void RunnerPlaysTwentyLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Json> lines = PlayInRunner(state, "play 20\nstats\n");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!lines.empty()) {
            state.counters["timesRealTime"] = lines.back()["t"].get<double>() / seconds;
            state.counters["residentMB"] = lines.back()["stats"]["rssMb"].get<double>();
        }
        // The most that it held at any time, which the figure at its end may not show. This process has no other child.
        rusage children{};
        if (getrusage(RUSAGE_CHILDREN, &children) == 0) {
            constexpr double kKilobytesAMegabyte = 1024.0;
            state.counters["peakResidentMB"] = static_cast<double>(children.ru_maxrss) / kKilobytesAMegabyte;
        }
    }
}
BENCHMARK(RunnerPlaysTwentyLevels)->Apply(PlayOnce);

}  // namespace
