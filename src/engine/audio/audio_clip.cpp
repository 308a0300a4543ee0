#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.LoadWith([](const std::string& path) { return std::make_shared<AudioClip>(path); });
}

AudioClip::AudioClip(std::string path) : _path(std::move(path)) {
    const std::string bytes = Assets::ReadBytes(_path);
    if (!bytes.starts_with("OggS")) {
        throw AssetError(_path, "not an Ogg Vorbis file");
    }
    _samples = Mixer::Current().Decode(_path, bytes);
}

}  // namespace engine
