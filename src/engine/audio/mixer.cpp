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

}  // namespace

Mixer::Mixer(bool opensDevice) {
    if (!opensDevice) {
        return;
    }
    _hasDevice = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (_hasDevice) {
        Mix_AllocateChannels(kChannelCount);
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

std::shared_ptr<void> Mixer::Decode(const std::string& path, std::string_view bytes) const {
    if (!_hasDevice) {
        return nullptr;
    }
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (samples == nullptr) {
        throw AssetError(path, Mix_GetError());
    }
    return std::shared_ptr<Mix_Chunk>(samples, &Mix_FreeChunk);
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, Kind kind) {
    OnClipStarted.Raise(clip);
    if (!_hasDevice) {
        return;
    }
    const bool isTrack = kind != Kind::OneShot;
    for (int index = 0; isTrack && index < kChannelCount; ++index) {
        if (_channels[index].source == &source && _channels[index].isTrack) {
            Halt(index);
        }
    }
    // With every channel busy, one more sound would not be heard anyway.
    if (const int index = Mix_GroupAvailable(-1); index >= 0) {
        _channels[index] = {&source, isTrack};
        RefreshChannel(index);
        Mix_PlayChannel(index, static_cast<Mix_Chunk*>(clip._samples.get()), kind == Kind::LoopingTrack ? -1 : 0);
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

void Mixer::RefreshChannel(int index) const {
    const AudioSource& source = *_channels[index].source;
    Mix_Volume(index, static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME)));
    if (_isSuspended || source.IsPaused()) {
        Mix_Pause(index);
    } else {
        Mix_Resume(index);
    }
}

void Mixer::Halt(int index) {
    Mix_HaltChannel(index);
    _channels[index] = {};
}

}  // namespace engine
