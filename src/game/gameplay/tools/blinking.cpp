/*
 * Runs a colour pulse on a material when OnBlink names this object's part, and ends it at the next
 * stage by disabling the component. Activation records the normal colour and subscribes, and
 * deactivation unsubscribes, stops the pulse and restores that colour.
 */
#include "game/gameplay/tools/blinking.h"

#include "engine/render/material.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/color_pulse.h"

namespace game {

void Blinking::Describe(engine::TypeBuilder<Blinking>& type) {
    type.Field("material", &Blinking::material).Required();
    type.Field("highLightColor", &Blinking::highLightColor);
    type.Field("blinkingPart", &Blinking::blinkingPart);
}

void Blinking::StartBlinking(BlinkingPart part) {
    if (part == blinkingPart) {
        blinkRoutine.Stop();
        blinkRoutine = Start(PulseColor(material, highLightColor, startColor));
    }
}

void Blinking::StopBlinking(int /*stage*/) {
    // An object that is not pulsing stays enabled, so it still hears a later OnBlink.
    if (blinkRoutine.IsRunning()) {
        SetEnabled(false);
    }
}

void Blinking::UpdateColors() {
    startColor = material->GetColor();
}

void Blinking::OnActivated() {
    UpdateColors();
    MainGameManager::OnBlink.Subscribe(this, &Blinking::StartBlinking);
    MainGameManager::OnNextStage.Subscribe(this, &Blinking::StopBlinking);
}

void Blinking::OnDeactivated() {
    MainGameManager::OnBlink.Unsubscribe(this, &Blinking::StartBlinking);
    MainGameManager::OnNextStage.Unsubscribe(this, &Blinking::StopBlinking);
    blinkRoutine.Stop();
    // The pulse can stop at any mix of the two colours.
    material->SetColor(startColor);
}

}  // namespace game
