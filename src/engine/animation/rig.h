#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// One value for each property of a rig.
using Pose = std::vector<Vector4>;

/// The properties below one object that a set of clips drives. Clips are sampled into poses, poses are blended, and
/// one pose is applied. The clips and the object must outlive the rig.
class Rig {
public:
    explicit Rig(SceneObject& root) : _root(root) {}

    /// Gives the number by which the clip is known. Throws `DataError` for a track or event that leads nowhere.
    std::size_t Bind(const AnimationClip& clip);

    /// The values that the properties had when they were bound.
    const Pose& RestPose() const { return _rest; }
    /// Overwrites the part of `pose` that the clip drives.
    void Sample(std::size_t clip, float playedSeconds, Pose& pose) const;
    void Blend(Pose& pose, const Pose& towards, float weight) const;
    /// Writes what differs from the pose that was applied last.
    void Apply(const Pose& pose);
    /// The next `Apply` writes everything.
    void ForgetAppliedPose() { _applied.clear(); }

    void RaiseEvents(const AnimationClip& clip, float fromSeconds, float toSeconds) const;

private:
    struct BoundClip {
        const AnimationClip* clip;
        /// Each track with the index of a property that it drives.
        std::vector<std::pair<const AnimationTrack*, std::size_t>> links;
    };

    std::size_t IndexOf(const AnimatedProperty& property);
    Component* FindReceiver(const AnimationClip::Event& event) const;

    SceneObject& _root;
    std::vector<AnimatedProperty> _properties;
    std::vector<BoundClip> _clips;
    Pose _rest;
    Pose _applied;
};

}  // namespace engine
