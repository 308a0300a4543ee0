#pragma once

#include "engine/scene/scene_object.h"

/// Each acts on every clip player and particle system of an object and of the active ones below it.
namespace foundation::SceneObjectAnimationExtension {

void PlayFX(engine::SceneObject& go);
/// With `cleanup`, the particles in flight go too.
void StopFX(engine::SceneObject& go, bool cleanup = false);
void ResetFX(engine::SceneObject& go);
/// Shows the first frame of each clip, and stands still.
void ResetAnimationToStart(engine::SceneObject& go);
void SpeedFX(engine::SceneObject& go, float speed);

}  // namespace foundation::SceneObjectAnimationExtension
