/*
 * Starting a clip builds a new rig for it, and from then on `Animate` poses the rest values plus
 * the clip, writes them and raises the events passed since the call before. `_playing` alone
 * decides whether anything advances; the rig and the pose stay behind after a stop. The rig holds
 * one clip, which is why sampling uses number 0.
 */
#include "engine/animation/clip_player.h"

namespace engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::_clip);
    type.Field("clips", &ClipPlayer::_clips);
    type.Field("playOnActivation", &ClipPlayer::_playOnActivation);
    type.Field("blendSeconds", &ClipPlayer::_blendSeconds).Range(0, 10);
    type.Check(&ClipPlayer::CheckClips);
}

void ClipPlayer::Play() {
    Begin(_clip);
}

void ClipPlayer::Play(const std::string& name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) {
        throw ArgumentError("There is no clip " + name);
    }
    Begin(found->second);
}

void ClipPlayer::ShowFirstFrame() {
    Play();
    _pose = _rig->RestPose();
    _rig->Sample(0, 0.0f, _pose);
    _rig->Apply(_pose);
    Stop();
}

void ClipPlayer::OnActivated() {
    Animated::OnActivated();
    if (_playOnActivation) {
        Play();
    }
}

void ClipPlayer::Begin(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        throw InvalidOperationError("There is no clip to play");
    }
    // Cleared before binding, so that a clip that fails to bind leaves the player stopped.
    _playing = nullptr;
    _rig.emplace(Owner()).Bind(*clip);
    _playing = std::move(clip);
    _playedSeconds = 0.0f;
}

void ClipPlayer::Animate(float seconds) {
    // A copy, since an event may start another clip.
    const std::shared_ptr<AnimationClip> clip = _playing;
    if (!clip) {
        return;
    }
    const float before = std::exchange(_playedSeconds, _playedSeconds + seconds * _speed);
    _pose = _rig->RestPose();
    _rig->Sample(0, _playedSeconds, _pose);
    if (_playedSeconds < _blendSeconds) {
        // Weight 1 is wholly the rest pose. With `_blendSeconds` 0.5 and 0.25 seconds played, the
        // easing gives one half, so the pose lies midway.
        _rig->Blend(_pose, _rig->RestPose(), 1.0f - Eased(Ease::InOutSine, _playedSeconds / _blendSeconds));
    }
    _rig->Apply(_pose);

    // A clip of 0.2 seconds with a blend of 0.5 runs on to 0.5, or the blend would be cut short.
    // This precedes the events, so that a clip started by one of them is not stopped again.
    if (!clip->loops && _playedSeconds > std::max(clip->length, _blendSeconds)) {
        _playing = nullptr;
    }
    _rig->RaiseEvents(*clip, before, _playedSeconds);
}

// Binds to a rig that is thrown away: a track or event that leads nowhere shows up here as a
// `DataError`, before anything plays.
void ClipPlayer::CheckClips() const {
    Rig rig(Owner());
    if (_clip) {
        rig.Bind(*_clip);
    }
    for (const auto& [name, clip] : _clips) {
        if (!clip) {
            throw DataError("the clip " + name + " is empty");
        }
        rig.Bind(*clip);
    }
}

}  // namespace engine
