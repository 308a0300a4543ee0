/*
 * Fades the two parts of a pimple out separately, and records at once which of them have been
 * taken.
 */
#include "game/gameplay/tools/pimple_animation.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void PimpleAnimation::Describe(engine::TypeBuilder<PimpleAnimation>& type) {
    type.Field("pimpleTop", &PimpleAnimation::pimpleTop).Required();
    type.Field("pimpleBottom", &PimpleAnimation::pimpleBottom).Required();
    type.Field("animationSpeed", &PimpleAnimation::animationSpeed).Range(0.01, 1000);
}

// Not a coroutine itself, so the flag is set by the call and not when the fade runs. IsGone can
// thus be true while the parts are still fading.
engine::Routine PimpleAnimation::RemovePimpleTopC() {
    _isTopRemoved = true;
    return FadeOut(pimpleTop);
}

engine::Routine PimpleAnimation::RemovePimpleBottomC() {
    _isBottomRemoved = true;
    return FadeOut(pimpleBottom);
}

void PimpleAnimation::RemoveWhatIsLeft() {
    // A top already taken is not faded a second time.
    if (!_isTopRemoved) {
        RemovePimpleTop();
    }
    RemovePimpleBottom();
}

engine::Routine PimpleAnimation::FadeOut(engine::Ref<engine::MeshRenderer> part) const {
    const engine::Color startColor = part->OwnMaterial()->GetColor();
    for (float t = 0.0f; t < 1.0f;) {
        // At speed 2 and a quarter of a second a frame, t goes 0.5, 1.0, and the fade ends after
        // two frames.
        t += engine::Time::Delta() * animationSpeed;
        part->OwnMaterial()->SetColor(engine::Lerp(startColor, engine::kClear, t));
        co_await engine::NextFrame();
    }
    // Invisible by now, but with a material of its own it would still cost a draw call.
    part->SetEnabled(false);
}

}  // namespace game
