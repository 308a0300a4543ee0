#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type_builder.h"

namespace engine {

/// A sound asset, read from an Ogg Vorbis file. A short one is decoded when it is loaded, a long one while it plays.
class AudioClip {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    explicit AudioClip(std::string path);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return _path; }

private:
    friend class Mixer;

    std::string _path;
    std::string _bytes;
    // The open device's form of it: one of the two, or neither without a device. A stream reads `_bytes`, which a
    // clip decoded whole lets go of.
    std::shared_ptr<void> _samples;
    std::shared_ptr<void> _stream;
};

}  // namespace engine
