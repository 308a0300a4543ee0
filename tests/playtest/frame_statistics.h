#pragma once

#include <algorithm>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// What the frames since the last `Take` have cost.
class FrameStatistics {
public:
    void AddLogic(double milliseconds) { _logic.push_back(static_cast<float>(milliseconds)); }
    /// What one frame drew into textures: photos and paint.
    void AddOffscreen(double milliseconds) { _offscreenMax = std::max(_offscreenMax, milliseconds); }
    void AddPicture(double milliseconds, int drawCalls, int triangles);

    nlohmann::ordered_json Take();

private:
    std::vector<float> _logic;
    std::vector<float> _render;
    double _offscreenMax = 0.0;
    int _drawCallsMax = 0;
    int _trianglesMax = 0;
};

}  // namespace playtest
