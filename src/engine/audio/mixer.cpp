/*
 * Mirrors SDL_mixer's channels in a table that says which source uses each: 0 to 31 play decoded
 * clips, 32 the one music stream. `Prepare` settles which way a clip goes, `Start` fills an entry,
 * and `RefreshChannel` brings volume and pause to it. An entry outlasts a sound that ends by
 * itself, so a source must be stopped before it is destroyed. Without a device the table stays
 * empty and the loops over it do nothing.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Decoding the music ahead would hold up the start by a quarter of a second.
constexpr std::size_t kLargestDecodedFile = 200 * 1024;

}  // namespace

Mixer::Mixer(bool opensDevice) {
    if (!opensDevice) {
        return;
    }
    _hasDevice = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (_hasDevice) {
        // Makes channels 0 to 31, leaving the index 32 free to stand for the stream.
        Mix_AllocateChannels(kStreamChannel);
    } else {
        Log::Info(fmt::format("No sound device, so the game is silent: {}", Mix_GetError()));
    }
}

Mixer::~Mixer() {
    if (_hasDevice) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::Prepare(AudioClip& clip) const {
    if (!_hasDevice) {
        return;
    }
    // Reads the clip's bytes where they lie, without a copy, so a stream needs them unchanged for
    // as long as it lives.
    SDL_RWops* file = SDL_RWFromConstMem(clip._bytes.data(), static_cast<int>(clip._bytes.size()));
    // It is the size of the compressed file that counts: up to 204800 bytes it is decoded whole.
    if (clip._bytes.size() > kLargestDecodedFile) {
        clip._stream = std::shared_ptr<Mix_Music>(Mix_LoadMUS_RW(file, /*freesrc=*/1), &Mix_FreeMusic);
    } else {
        clip._samples = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV_RW(file, /*freesrc=*/1), &Mix_FreeChunk);
    }
    if (!clip._stream && !clip._samples) {
        throw AssetError(clip.Path(), Mix_GetError());
    }
    if (clip._samples) {
        // Decoded, it needs its file no more.
        clip._bytes = std::string();
    }
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, Kind kind) {
    OnClipStarted.Raise(clip);
    if (!_hasDevice) {
        return;
    }
    const bool isTrack = kind != Kind::OneShot;
    // One-shots skip this loop and so leave the source's running sounds alone.
    for (int index = 0; isTrack && index < kChannelCount; ++index) {
        if (_channels[index].source == &source && _channels[index].isTrack) {
            Halt(index);
        }
    }
    // A long clip takes the stream from whichever source has it, even as a one-shot. Others get
    // the first idle channel, or -1 if there is none.
    const int index = clip._stream ? kStreamChannel : Mix_GroupAvailable(-1);
    if (index < 0) {
        // With every channel busy, one more sound would not be heard anyway.
        return;
    }
    // The entry must be set before `RefreshChannel`, which finds the source through it. That in
    // turn comes before playing, so that the sound doesn't start at the volume of the channel's
    // last user.
    _channels[index] = {&source, isTrack};
    RefreshChannel(index);
    // For SDL_mixer, -1 repeats without end and 0 plays once.
    const int loops = kind == Kind::LoopingTrack ? -1 : 0;
    if (clip._stream) {
        Mix_PlayMusic(static_cast<Mix_Music*>(clip._stream.get()), loops);
    } else {
        Mix_PlayChannel(index, static_cast<Mix_Chunk*>(clip._samples.get()), loops);
    }
}

void Mixer::Stop(const AudioSource& source) {
    for (int index = 0; index < kChannelCount; ++index) {
        if (_channels[index].source == &source) {
            Halt(index);
        }
    }
}

void Mixer::Refresh(const AudioSource& source) const {
    for (int index = 0; index < kChannelCount; ++index) {
        if (_channels[index].source == &source) {
            RefreshChannel(index);
        }
    }
}

void Mixer::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    for (int index = 0; index < kChannelCount; ++index) {
        if (_channels[index].source != nullptr) {
            RefreshChannel(index);
        }
    }
}

// The channel must have a source. The two reasons to hold it are joined, so a source that was
// paused stays so when the game comes back to the foreground.
void Mixer::RefreshChannel(int index) const {
    const AudioSource& source = *_channels[index].source;
    // A volume of 0.5 becomes 64 of 128.
    const auto volume = static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
    const bool isHeld = _isSuspended || source.IsPaused();
    if (index == kStreamChannel) {
        Mix_VolumeMusic(volume);
        isHeld ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        Mix_Volume(index, volume);
        isHeld ? Mix_Pause(index) : Mix_Resume(index);
    }
}

void Mixer::Halt(int index) {
    index == kStreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(index);
    _channels[index] = {};
}

}  // namespace engine
