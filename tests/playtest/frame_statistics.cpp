/*
 * Collects what frames cost and boils it down to percentiles and peaks. Taking the figures also
 * resets them, so each report covers just the frames since the one before.
 */
#include "playtest/frame_statistics.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "playtest/report.h"
#include "support/resident_memory.h"

namespace playtest {
namespace {

// The rank is rounded down: of 10 samples, the 50th percentile is at index 4, the 99th at index 8
// and the 100th at index 9, the maximum. Without samples the figure is 0.
double Percentile(std::vector<float>& samples, std::size_t percent) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() - 1) * percent / 100);
    // Reorders the caller's samples, which does no harm here because their order is not used.
    std::ranges::nth_element(samples, nth);
    return Rounded(*nth);
}

}  // namespace

void FrameStatistics::AddPicture(double milliseconds, int drawCalls, int triangles) {
    _render.push_back(static_cast<float>(milliseconds));
    _drawCallsMax = std::max(_drawCallsMax, drawCalls);
    _trianglesMax = std::max(_trianglesMax, triangles);
}

nlohmann::ordered_json FrameStatistics::Take() {
    nlohmann::ordered_json figures{
        {"frames", _logic.size()},
        {"logicMsP50", Percentile(_logic, 50)},
        {"logicMsP99", Percentile(_logic, 99)},
        {"logicMsMax", Percentile(_logic, 100)},
        {"renderMsP50", Percentile(_render, 50)},
        {"renderMsMax", Percentile(_render, 100)},
        {"offscreenMsMax", Rounded(_offscreenMax)},
        {"drawCallsMax", _drawCallsMax},
        {"trianglesMax", _trianglesMax},
    };
    // The samples are the runner's memory, not the game's.
    *this = {};
    figures["rssMb"] = test::ResidentMegabytes(getpid());
    return figures;
}

}  // namespace playtest
