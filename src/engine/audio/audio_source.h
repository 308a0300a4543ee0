#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its own clip as a track, and any others over it as one-shots. Deactivating it stops them all.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Goes on where the track was paused; else starts it from its beginning.
    void Play();
    /// Holds the track and the one-shots.
    void Pause();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);

    /// Whether the track was started, and not paused or stopped since.
    bool IsPlaying() const { return _hasTrack && !_isPaused; }
    bool IsPaused() const { return _isPaused; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDeactivated() override { Stop(); }
    void SetPaused(bool isPaused);

    std::shared_ptr<AudioClip> _clip;
    bool _loops = false;
    float _volume = 1.0f;
    bool _hasTrack = false;
    bool _isPaused = false;
};

}  // namespace engine
