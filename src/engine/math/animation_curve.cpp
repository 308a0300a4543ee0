/*
 * Finds each key's place by binary search, which keeps the list sorted and free of equal times.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>

namespace engine {

bool AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (place != _keys.end() && place->time == key.time) {
        return false;
    }
    _keys.insert(place, key);
    return true;
}

}  // namespace engine
