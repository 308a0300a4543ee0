#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The tracks of the animation called `name` in the model file `model`.
std::vector<AnimationTrack> ReadModelTracks(const DataNode& model, const DataNode& name);

}  // namespace engine
