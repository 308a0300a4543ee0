// Frames as a player meets them, drawn as the window draws them. Each is measured in a level of the game as designed:
// the runner first plays up to that level without drawing, into a save, and then plays on from the save with every
// frame drawn, at the game's shape of screen. Only the second run is timed, and only the stretch that it measures.

#include <fmt/format.h>

#include "benchmarks/runner_play.h"
#include "support/temporary_folder.h"

namespace {

using Json = nlohmann::json;

/// Full-screen ads are turned away, since one that came between two stages would stand in front of what is measured.
constexpr std::string_view kToTheChair = "ads none\nplay 0\n";

enum class Figure {
    /// The drawing of the median frame: for a stretch in which one thing goes on. There a frame's logic is about a
    /// hundredth of its drawing; what is drawn into textures, such as a photo, is counted apart.
    MedianDrawing,
    /// The worst frame's logic, paint and drawing: for a short stretch, one frame of which does what is measured. A
    /// `stats` line gives each part's worst rather than each frame's whole, so these are added.
    LongestFrame,
};

/// A stretch of play, measured by `figure`.
struct Stretch {
    /// Where the drawn run starts: that many levels won, and Start offered.
    int level;
    /// Ends with the stretch between its last two `stats` steps.
    std::string steps;
    Figure figure;
};

double Milliseconds(const Json& figures, Figure figure) {
    switch (figure) {
        case Figure::MedianDrawing:
            return figures["renderMsP50"].get<double>();
        case Figure::LongestFrame:
            return figures["logicMsMax"].get<double>() + figures["offscreenMsMax"].get<double>() +
                   figures["renderMsMax"].get<double>();
    }
    return 0.0;
}

void PlayDrawn(benchmark::State& state, const Stretch& stretch) {
    for ([[maybe_unused]] auto iteration : state) {
        const test::TemporaryFolder save;
        const std::string saveFolder = save.Path();
        test::PlayInRunner(state, fmt::format("play {}\n", stretch.level), {"--data-dir", saveFolder});
        if (state.error_occurred()) {
            break;
        }
        const std::vector<Json> lines =
            test::PlayInRunner(state, stretch.steps, {"--data-dir", saveFolder, "--render", "--size", "540x960"});
        if (lines.size() < 2) {
            state.SkipWithError("The scenario measured nothing");
            break;
        }
        const Json& figures = lines.back()["stats"];
        state.SetIterationTime(Milliseconds(figures, stretch.figure) / 1000.0);
        // What the time leaves out or adds up, to show where a change went.
        for (const char* figure : {"frames", "logicMsP50", "offscreenMsMax", "renderMsMax"}) {
            state.counters[figure] = figures[figure].get<double>();
        }
    }
}

/// The first 60 % of a stage, `stagesBefore` stages into a level: each stage before is worked until Done is offered,
/// and Done pressed.
Stretch ToolAtWork(int level, int stagesBefore, std::string_view stage) {
    std::string steps = std::string(kToTheChair) + "tap Start\n";
    for (int before = 0; before < stagesBefore; ++before) {
        steps += "work\ntap Done\n";
    }
    steps += fmt::format("work 0\nexpect stage \"{}\"\nstats\nwork 0.6\nstats\n", stage);
    return {level, steps, Figure::MedianDrawing};
}

void ToolFrame(benchmark::State& state, const Stretch& stretch) {
    PlayDrawn(state, stretch);
}

void PlayOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

// Each in an early level that has it, the more steady for it not being the level that brings the tool.
BENCHMARK_CAPTURE(ToolFrame, Trimmer, ToolAtWork(2, 0, "Cutter"))->Apply(PlayOnce);
BENCHMARK_CAPTURE(ToolFrame, PimpleLoop, ToolAtWork(7, 0, "PimpleEraser"))->Apply(PlayOnce);
BENCHMARK_CAPTURE(ToolFrame, Sponge, ToolAtWork(7, 1, "PimpleCleaner"))->Apply(PlayOnce);
BENCHMARK_CAPTURE(ToolFrame, EyeShadow, ToolAtWork(5, 0, "EyeShader"))->Apply(PlayOnce);
BENCHMARK_CAPTURE(ToolFrame, Eyeliner, ToolAtWork(10, 1, "EyeLiner"))->Apply(PlayOnce);
BENCHMARK_CAPTURE(ToolFrame, Lipstick, ToolAtWork(3, 0, "Lipstick"))->Apply(PlayOnce);

/// From Start being pressed until the first stage's tool is out.
void CameraFlightToTheCloseUp(benchmark::State& state) {
    PlayDrawn(state, {3, std::string(kToTheChair) + "tap Start\nstats\nwork 0\nstats\n", Figure::MedianDrawing});
}
BENCHMARK(CameraFlightToTheCloseUp)->Apply(PlayOnce);

/// From Done on the brows to a quarter of a second after the lipstick is out.
void FrameAfterDone(benchmark::State& state) {
    PlayDrawn(state, {2,
                      std::string(kToTheChair) +
                          "tap Start\nwork\nstats\ntap Done\nwork 0\nexpect stage \"Lipstick\"\nwait 0.25\nstats\n",
                      Figure::LongestFrame});
}
BENCHMARK(FrameAfterDone)->Apply(PlayOnce);

/// Three seconds of the card with the photos of before and after, from when it has come in.
void WinCardFrame(benchmark::State& state) {
    PlayDrawn(
        state,
        {2, std::string(kToTheChair) + "tap Start\nwork\ntap Done\nwork\ntap Done\nwait 2.5\nstats\nwait 3\nstats\n",
         Figure::MedianDrawing});
}
BENCHMARK(WinCardFrame)->Apply(PlayOnce);

/// From the new floor and walls being bought until they stand.
void UpgradeRoomFrameWhileBuilding(benchmark::State& state) {
    PlayDrawn(state, {3, std::string(kToTheChair) + "tap Upgrades\ntap BuyFloor\nstats\nwait 2.2\nstats\n",
                      Figure::MedianDrawing});
}
BENCHMARK(UpgradeRoomFrameWhileBuilding)->Apply(PlayOnce);

}  // namespace
