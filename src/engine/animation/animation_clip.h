#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {

/// The values of one property over time. Numbers, vectors, colours and quaternions are all kept as four floats.
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        Vector4 value{};
        /// Of the way from the key before.
        Ease ease = Ease::Linear;
    };

    /// Holds the first and the last key beyond their times. A rotation comes back not normalised.
    Vector4 Sample(float time) const;

    /// A pattern of objects below the one that plays the clip.
    std::string target;
    std::string property;
    /// Never empty, and in the order of time.
    std::vector<Key> keys;
};

/// An asset: tracks and events. The file format is described in docs/animation.md.
struct AnimationClip {
    struct Event {
        static void Describe(TypeBuilder<Event>& type);

        float time = 0.0f;
        std::string call;
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Where in the clip it is after playing that long.
    float TimeAfter(float playedSeconds) const;
    /// Whether playing on from `from` to `to` seconds passes `time` in the clip, in any round of a loop.
    bool Passes(float time, float from, float to) const;

    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
    float length = 0.0f;
    bool loops = false;
};

}  // namespace engine
