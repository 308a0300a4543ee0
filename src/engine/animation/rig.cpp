/*
 * Links the tracks of clips to properties below one object, and moves values between those
 * properties and poses. `Bind` fills `_properties` and `_rest` side by side, and an index into
 * them is also the index into a pose. Sampling, blending and applying therefore need poses as long
 * as the list of properties, so a pose made before a later `Bind` may be too short.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/object_reference.h"

namespace engine {

std::size_t Rig::Bind(const AnimationClip& clip) {
    BoundClip bound{&clip, {}};
    for (const AnimationTrack& track : clip.tracks) {
        const std::size_t linksBefore = bound.links.size();
        for (SceneObject* object : MatchObjects(_root, track.target)) {
            if (const auto property = AnimatedProperty::Find(*object, track.property)) {
                bound.links.emplace_back(&track, IndexOf(*property));
            }
        }
        // Matched objects that lack the property are passed over, and it takes a track without a
        // single link to fail. The clip is not yet stored at that point, though properties found
        // so far stay in the rig.
        if (bound.links.size() == linksBefore) {
            throw DataError(
                fmt::format("a clip drives {} of \"{}\", which is not there", track.property, track.target));
        }
    }
    for (const AnimationClip::Event& event : clip.events) {
        if (FindReceiver(event) == nullptr) {
            throw DataError(fmt::format("a clip calls {}, which no component here has", event.call));
        }
    }
    _clips.push_back(std::move(bound));
    return _clips.size() - 1;
}

void Rig::Sample(std::size_t clip, float playedSeconds, Pose& pose) const {
    const BoundClip& bound = _clips[clip];
    const float time = bound.clip->TimeAfter(playedSeconds);
    // Properties that the clip does not drive keep what `pose` held, so callers start from the
    // rest pose or from another clip's result.
    for (const auto& [track, property] : bound.links) {
        pose[property] = track->Sample(time);
    }
}

void Rig::Blend(Pose& pose, const Pose& towards, float weight) const {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        pose[i] = _properties[i].Blend(pose[i], towards[i], weight);
    }
}

void Rig::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        // An index past the end of `_applied` has not been written yet, as on the first call or
        // after `ForgetAppliedPose`. A property changed from elsewhere is left alone for as long
        // as its value in the pose stays the same.
        if (i >= _applied.size() || pose[i] != _applied[i]) {
            _properties[i].Write(pose[i]);
        }
    }
    _applied = pose;
}

void Rig::RaiseEvents(const AnimationClip& clip, float fromSeconds, float toSeconds) const {
    for (const AnimationClip::Event& event : clip.events) {
        if (Component* receiver = clip.Passes(event.time, fromSeconds, toSeconds) ? FindReceiver(event) : nullptr) {
            const Type& type = receiver->GetType();
            Guarded(receiver, [&] { type.FindMethod(event.call)->invoke(type.fromObject(receiver), 0); });
        }
    }
}

// Clips that drive the same property share its index. The rest value is read when the property
// first appears, so later clips do not replace it.
std::size_t Rig::IndexOf(const AnimatedProperty& property) {
    const auto index = static_cast<std::size_t>(std::ranges::find(_properties, property) - _properties.begin());
    if (index == _properties.size()) {
        _properties.push_back(property);
        _rest.push_back(property.Read());
    }
    return index;
}

// The first component of the root that has the method receives the event; objects below the root
// are not searched.
Component* Rig::FindReceiver(const AnimationClip::Event& event) const {
    for (const auto& component : _root.Components()) {
        if (component->GetType().FindMethod(event.call) != nullptr) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace engine
