#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// What the frames since the last `Take` have cost.
class FrameStatistics {
public:
    void AddLogic(double milliseconds) { _logic.push_back(static_cast<float>(milliseconds)); }
    void AddPicture(double milliseconds, int drawCalls, int triangles);

    nlohmann::ordered_json Take();

private:
    std::vector<float> _logic;
    std::vector<float> _render;
    int _drawCallsMax = 0;
    int _trianglesMax = 0;
};

}  // namespace playtest
