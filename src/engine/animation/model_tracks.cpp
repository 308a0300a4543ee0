/*
 * Turns the channels of one animation in a model file into the tracks that an animation clip
 * samples. The channel's property picks the track's name and how many numbers of a key belong to
 * it. Position, rotation and scale give one track, while morph weights are split into one for each
 * morph.
 */
#include "engine/animation/model_tracks.h"

#include <algorithm>
#include <span>

#include "engine/assets/data_node.h"
#include "engine/render/model.h"

namespace engine {
namespace {

/// The track of `width` of the channel's numbers, from `offset` on in each key.
AnimationTrack ToTrack(const ModelChannel& channel, std::string property, std::size_t offset, std::size_t width) {
    AnimationTrack track{.target = channel.nodePath, .property = std::move(property)};
    // The numbers of all keys lie end to end. Two morphs over 10 keys make 20 numbers and a stride
    // of 2, so morph 1 of key 3 is at 3 * 2 + 1 = 7. There must be a key, or this divides by zero.
    const std::size_t stride = channel.values.size() / channel.times.size();
    for (std::size_t key = 0; key < channel.times.size(); ++key) {
        // Holds the former value up to the new key. Values A and B at times 0 and 1 become A at 0,
        // A at 1 and B at 1, in that order.
        if (channel.isStepped && key > 0) {
            track.keys.push_back({channel.times[key], track.keys.back().value});
        }
        Vector4 value{};
        // Components past `width` stay zero; a `Vector4` has room for a width of at most 4.
        std::ranges::copy(std::span(channel.values).subspan(key * stride + offset, width), &value.x);
        track.keys.push_back({channel.times[key], value});
    }
    return track;
}

void AddTracks(const ModelChannel& channel, std::vector<AnimationTrack>& tracks) {
    switch (channel.property) {
        case ModelChannel::Property::Position:
            return tracks.push_back(ToTrack(channel, "position", 0, 3));
        case ModelChannel::Property::Rotation:
            return tracks.push_back(ToTrack(channel, "rotation", 0, 4));
        case ModelChannel::Property::Scale:
            return tracks.push_back(ToTrack(channel, "scale", 0, 3));
        case ModelChannel::Property::MorphWeights:
            for (std::size_t morph = 0; morph < channel.morphNames.size(); ++morph) {
                tracks.push_back(ToTrack(channel, "morph." + channel.morphNames[morph], morph, 1));
            }
    }
}

}  // namespace

std::vector<AnimationTrack> ReadModelTracks(const DataNode& model, const DataNode& name) {
    const auto loaded = model.As<std::shared_ptr<Model>>();
    const ModelClip* clip = loaded ? loaded->FindClip(name.As<std::string>()) : nullptr;
    if (clip == nullptr) {
        name.Fail("the model has no animation of that name");
    }
    std::vector<AnimationTrack> tracks;
    for (const ModelChannel& channel : clip->channels) {
        // `ToTrack` divides by the number of keys, so a channel without any is left out.
        if (!channel.times.empty()) {
            AddTracks(channel, tracks);
        }
    }
    return tracks;
}

}  // namespace engine
