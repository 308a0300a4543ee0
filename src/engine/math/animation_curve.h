#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Keyframe {
    bool operator==(const Keyframe&) const = default;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 0.0f;
    float outWeight = 0.0f;
    std::int16_t weightedMode = 0;
};

/// Key frames in the order of their times.
class AnimationCurve {
public:
    /// False, and nothing is added, when there is a key at that time already.
    bool AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
