/*
 * Keeps whether a source has a track and is paused, and tells the mixer of changes. The mixer asks
 * back through `Volume` and `IsPaused`, so the members must be set before it is called.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("loop", &AudioSource::_loops);
    type.Field("volume", &AudioSource::_volume).Range(0, 1);
}

void AudioSource::Play() {
    if (!_clip || !IsActive()) {
        return;
    }
    // Must be worked out before the next two lines overwrite both flags. Resuming needs no
    // `Start`, as `SetPaused` lets the held channels go on.
    const bool resumes = _hasTrack && _isPaused;
    _hasTrack = true;
    SetPaused(false);
    if (!resumes) {
        Mixer::Current().Start(*this, *_clip, _loops ? Mixer::Kind::LoopingTrack : Mixer::Kind::Track);
    }
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Stop() {
    _hasTrack = false;
    _isPaused = false;
    Mixer::Current().Stop(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip && IsActive() && !_isPaused) {
        Mixer::Current().Start(*this, *clip, Mixer::Kind::OneShot);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Mixer::Current().Refresh(*this);
}

void AudioSource::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Mixer::Current().Refresh(*this);
}

}  // namespace engine
