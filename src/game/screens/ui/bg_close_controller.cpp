/*
 * Fades two sprite renderers in and out together, and tints the first of them by the saved
 * floor-and-walls step. Each activation reads the step again, sets the colour and only then starts
 * the fade, since setting a colour replaces the alpha that the fade starts from. Stepping the
 * index by hand lasts until the next activation, which overwrites it.
 */
#include "game/screens/ui/bg_close_controller.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/screens/economy/upgrade_controller.h"

namespace game {

void BGCloseController::Describe(engine::TypeBuilder<BGCloseController>& type) {
    type.Field("_timeIn", &BGCloseController::_timeIn);
    type.Field("_timeOut", &BGCloseController::_timeOut);
    type.Field("_easingIn", &BGCloseController::_easingIn);
    type.Field("_easingOut", &BGCloseController::_easingOut);
    type.Field("_bgColors", &BGCloseController::_bgColors).Required();
    type.Field("_sprRend", &BGCloseController::_sprRend).Required();
    type.Field("_firstSprRend", &BGCloseController::_firstSprRend).Required();
    type.Field("_debugColorIndex", &BGCloseController::_debugColorIndex);
    type.Check(&BGCloseController::CheckColors);
}

void BGCloseController::CheckColors() const {
    UpgradeController::RequireColorPerStep(*this, _bgColors);
}

void BGCloseController::OnCreated() {
    currentColorIndex = static_cast<int>(SavedStep(UpgradeType::FloorAndWalls, _bgColors.size()));
    Deactivate();
}

void BGCloseController::Activate() {
    currentColorIndex = static_cast<int>(SavedStep(UpgradeType::FloorAndWalls, _bgColors.size()));
    SwitchToColorIndex(currentColorIndex);
    FadeTo(1.0f, _timeIn, _easingIn);
}

void BGCloseController::SwitchToColorIndex(int colorIndex) {
    // A negative index turns into a huge unsigned number, so this single comparison rejects it
    // along with those past the end.
    if (const auto index = static_cast<std::size_t>(colorIndex); index < _bgColors.size()) {
        _sprRend->SetColor(_bgColors[index]);
    }
}

void BGCloseController::StepColorIndex(int step) {
    // The index stops at both ends instead of wrapping: with three colours, a step up from 2 stays
    // at 2.
    currentColorIndex = std::clamp(currentColorIndex + step, 0, static_cast<int>(_bgColors.size()) - 1);
    SwitchToColorIndex(currentColorIndex);
}

void BGCloseController::FadeTo(float alpha, float seconds, engine::Ease ease) {
    for (const auto& renderer : {_sprRend, _firstSprRend}) {
        // The fade out is the longer one, and would outlast a fade in that follows it closely.
        engine::tween::KillAll(*renderer);
        engine::tween::Fade(renderer, alpha, seconds).Ease(ease);
    }
}

}  // namespace game
