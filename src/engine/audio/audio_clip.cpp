/*
 * Reads a whole sound file into memory, checks its signature and has the mixer prepare it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.LoadWith([](const std::string& path) { return std::make_shared<AudioClip>(path); });
}

// `_path` must be declared before `_bytes`, which is read through it.
AudioClip::AudioClip(std::string path) : _path(std::move(path)), _bytes(Assets::ReadBytes(_path)) {
    if (!_bytes.starts_with("OggS")) {
        throw AssetError(_path, "not an Ogg Vorbis file");
    }
    Mixer::Current().Prepare(*this);
}

}  // namespace engine
