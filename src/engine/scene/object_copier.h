#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

/// A copy of `original` and all below it, outside the scene. Components take over their described fields: assets are
/// shared, and handles that led into the original lead into the copy.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

}  // namespace engine
