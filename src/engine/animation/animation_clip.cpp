/*
 * Reads clips from their asset and answers questions of time while they play. ReadClip gathers the
 * tracks of a model and those written in the file, then evens out the signs of rotations and works
 * out the length. Sample, TimeAfter and Passes check nothing themselves: they count on the keys
 * being present and sorted, and on a loop having a positive length.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/model_tracks.h"
#include "engine/assets/data_node.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

// The property decides first, because a rotation has its own reading; otherwise the form of the
// value does. A single number fills all four floats, and a string is read as a colour.
Vector4 ReadValue(const DataNode& node, std::string_view property) {
    if (property == "rotation") {
        const auto rotation = node.As<Quaternion>();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    if (node.IsNumber()) {
        return Vector4(node.As<float>());
    }
    if (node.IsString()) {
        return node.As<Color>().ToVector();
    }
    const auto numbers = node.As<std::vector<float>>();
    if (numbers.size() > 4) {
        node.Fail("expected at most 4 numbers");
    }
    // Missing numbers stay 1, so a colour given as [0.5, 0.2, 0.1] is opaque.
    Vector4 value(1.0f);
    std::ranges::copy(numbers, &value.x);
    return value;
}

std::vector<AnimationTrack::Key> ReadKeys(const DataNode& node, std::string_view property, Ease ease) {
    std::vector<AnimationTrack::Key> keys;
    for (const DataNode& key : node.Elements()) {
        const std::vector<DataNode> parts = key.Elements();
        if (parts.size() != 2 && parts.size() != 3) {
            key.Fail("expected [seconds, value] or [seconds, value, ease]");
        }
        keys.push_back(
            {parts[0].As<float>(), ReadValue(parts[1], property), parts.size() == 3 ? parts[2].As<Ease>() : ease});
    }
    // Equal times pass and make a jump: with two keys at 1 s, Sample eases towards the first and
    // from 1 s on starts at the second.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationTrack::Key::time)) {
        node.Fail("expected keys in the order of time");
    }
    return keys;
}

AnimationTrack ReadTrack(const DataNode& node) {
    node.AllowOnly({"target", "property", "ease", "keys", "value"});
    AnimationTrack track{.target = node.Or<std::string>("target", "."), .property = node["property"].As<std::string>()};
    // A constant becomes one key at time 0, which Sample holds for all times. It takes precedence
    // over "keys".
    if (const auto constant = node.Find("value")) {
        track.keys = {{.value = ReadValue(*constant, track.property)}};
    } else {
        track.keys = ReadKeys(node["keys"], track.property, node.Or("ease", Ease::InOutSine));
    }
    return track;
}

/// A quaternion and its negative are one rotation; interpolation needs neighbours on the same side.
void TakeShortWays(AnimationTrack& track) {
    // Goes front to back, so each key is compared with a neighbour whose sign is already settled.
    for (std::size_t i = 1; track.property == "rotation" && i < track.keys.size(); ++i) {
        if (glm::dot(track.keys[i - 1].value, track.keys[i].value) < 0.0f) {
            track.keys[i].value *= -1.0f;
        }
    }
}

void ReadClip(AnimationClip& clip, const DataNode& node) {
    node.AllowOnly({"model", "name", "loop", "length", "tracks", "events"});
    if (node.Find("model")) {
        clip.tracks = ReadModelTracks(node["model"], node["name"]);
    }
    if (const auto tracks = node.Find("tracks")) {
        std::ranges::transform(tracks->Elements(), std::back_inserter(clip.tracks), ReadTrack);
    }
    clip.events = node.Or("events", clip.events);
    clip.loops = node.Or("loop", false);

    for (AnimationTrack& track : clip.tracks) {
        TakeShortWays(track);
        // Without a "length" the clip lasts until its latest key or event: keys up to 1.2 s and an
        // event at 1.5 s give 1.5. A given length replaces that, even with a shorter one.
        clip.length = std::max(clip.length, track.keys.back().time);
    }
    for (const AnimationClip::Event& event : clip.events) {
        clip.length = std::max(clip.length, event.time);
    }
    clip.length = node.Or("length", clip.length);
    // TimeAfter and Passes divide by the length of a loop.
    if (clip.loops && clip.length <= 0.0f) {
        node.Fail("a loop needs a length");
    }
}

}  // namespace

Vector4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than the time, so the gap divided by below is above zero. Between
    // keys at 1 s and 3 s, 1.5 s is 0.25 of the way, shaped by the later key's ease.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& last = *std::prev(next);
    return LerpUnclamped(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::Event::Describe(TypeBuilder<Event>& type) {
    type.Field("time", &Event::time).Range(0, 3600);
    type.Field("call", &Event::call).Required();
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.ReadWith(&ReadClip);
}

float AnimationClip::TimeAfter(float playedSeconds) const {
    // 5 s into a loop of 2 s is 1 s; a clip that does not loop stays at its end.
    return loops ? std::fmod(playedSeconds, length) : std::min(playedSeconds, length);
}

bool AnimationClip::Passes(float time, float from, float to) const {
    // Moves the time to its first round at or after `from`. With length 2, time 0.5 and from 3,
    // that is 0.5 + 2 * 2 = 4.5. The lower bound of 0 matters for times beyond the length: 3 must
    // not count as passed at 1.
    const float next = loops ? time + std::max(std::ceil((from - time) / length), 0.0f) * length : time;
    // The end is excluded, so steps that join up report a moment on their border once.
    return from <= next && next < to;
}

}  // namespace engine
