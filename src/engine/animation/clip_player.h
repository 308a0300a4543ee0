#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/animation/animations.h"
#include "engine/animation/rig.h"

namespace engine {

/// Plays one clip at a time on its object. When a clip ends, things stay where it left them.
class ClipPlayer final : public Animated {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// Sets the clip that `Play()` plays.
    void SetClip(std::shared_ptr<AnimationClip> clip) { _clip = std::move(clip); }
    void Play();
    /// One of the named clips; any other name is an `ArgumentError`.
    void Play(const std::string& name);
    void Stop() { _playing = nullptr; }
    /// Stops, with things as the clip of `Play()` begins.
    void ShowFirstFrame();
    void SetSpeed(float speed) { _speed = speed; }
    bool HasClip() const { return _clip != nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }

private:
    void OnActivated() override;
    void Animate(float seconds) override;
    void Begin(std::shared_ptr<AnimationClip> clip);
    void CheckClips() const;

    std::shared_ptr<AnimationClip> _clip;
    std::map<std::string, std::shared_ptr<AnimationClip>> _clips;
    bool _playOnActivation = false;
    /// For this long a clip is blended in from where things were, so that starting it never jumps.
    float _blendSeconds = 0.0f;

    std::shared_ptr<AnimationClip> _playing;
    std::optional<Rig> _rig;
    Pose _pose;
    float _speed = 1.0f;
    float _playedSeconds = 0.0f;
};

}  // namespace engine
