#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

class AudioClip;
class AudioSource;

/// Plays the audio sources' clips on the sound device. Without a device it is silent, and all else stays the same.
class Mixer final : public Service<Mixer> {
public:
    explicit Mixer(bool opensDevice);
    ~Mixer();

    /// Throws `AssetError` for a clip that the device cannot play.
    void Prepare(AudioClip& clip) const;

    /// A source has one track and any number of one-shots. Starting its track again stops the running one. Only one
    /// long clip plays at a time.
    enum class Kind { OneShot, Track, LoopingTrack };
    void Start(const AudioSource& source, const AudioClip& clip, Kind kind);
    void Stop(const AudioSource& source);
    /// Takes over the source's volume and whether it is paused.
    void Refresh(const AudioSource& source) const;
    /// Everything pauses while the game is in the background.
    void SetSuspended(bool isSuspended);

    /// Raised whether or not there is a device.
    Event<const AudioClip&> OnClipStarted;

private:
    struct Channel {
        const AudioSource* source = nullptr;
        bool isTrack = false;
    };
    /// The channels for decoded clips come before it.
    static constexpr int kStreamChannel = 32;
    static constexpr int kChannelCount = kStreamChannel + 1;

    void RefreshChannel(int index) const;
    void Halt(int index);

    bool _hasDevice = false;
    bool _isSuspended = false;
    std::array<Channel, kChannelCount> _channels;
};

}  // namespace engine
