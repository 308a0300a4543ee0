/*
 * Keeps the decline button dead and its text invisible on each opening, then fades the text in and
 * enables the button.
 */
#include "game/screens/ui/popups/lose_it_button_appear.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/device/game_constants.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

void LoseItButtonAppear::Describe(engine::TypeBuilder<LoseItButtonAppear>& type) {
    type.Field("_text", &LoseItButtonAppear::_text).Required();
    type.Field("_button", &LoseItButtonAppear::_button).Required();
}

void LoseItButtonAppear::OnActivated() {
    _button->SetInteractable(false);
    // A fade left from an earlier opening could otherwise enable the button too early.
    engine::tween::KillAll(*_text);
    _text->SetAlpha(0.0f);
    const float delay =
        sdk::BFVL::IsABTestEnabled() ? sdk::BFVL::SecondsToShowNoThanksButton() : GameConstants::LoseItButtonDelay;
    // The button wakes after the fade, 0.2 seconds past the delay.
    engine::tween::Fade(_text, 0.5f, 0.2f).Delay(delay).OnComplete([this] { _button->SetInteractable(true); });
}

}  // namespace game
