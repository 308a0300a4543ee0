#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type_builder.h"

namespace engine {

/// A sound asset, read from an Ogg Vorbis file.
class AudioClip {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    explicit AudioClip(std::string path);

    const std::string& Path() const { return _path; }

private:
    friend class Mixer;

    std::string _path;
    /// Decoded for the open device; null without one.
    std::shared_ptr<void> _samples;
};

}  // namespace engine
