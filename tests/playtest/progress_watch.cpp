/*
 * Reports the saved progress after a frame in which its JSON text changed, and can hold the run at
 * real time for a while afterwards.
 */
#include "playtest/progress_watch.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "playtest/game_run.h"
#include "playtest/game_state.h"
#include "playtest/report.h"

namespace playtest {
namespace {

constexpr double kLingerSeconds = 1.2;

}  // namespace

void ProgressWatch::AfterFrame(double seconds) {
    if (!IsGameScene()) {
        return;
    }
    const nlohmann::ordered_json progress = DescribeProgress();
    const std::string text = progress.dump();
    const std::string before = std::exchange(_reported, text);
    // The first text is reported as a change but starts no lingering, because `before` is still
    // empty then.
    if (_lingers && text != before && !before.empty()) {
        _lingerUntil = seconds + kLingerSeconds;
    }
    if (text != before || seconds < _lingerUntil) {
        Report(seconds, {{"progress", progress}});
    }
    if (seconds < _lingerUntil) {
        std::this_thread::sleep_for(std::chrono::duration<double>(GameRun::kFrameSeconds));
    }
}

}  // namespace playtest
