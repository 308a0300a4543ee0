/*
 * Gives popups a shared way out: trigger the animation, wait, then announce and deactivate.
 */
#include "game/screens/ui/popups/common_popup_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/screens/device/game_constants.h"

namespace game {

void CommonPopupController::OnCreated() {
    _anim = Owner().Require<engine::Animator>();
}

void CommonPopupController::Hide() {
    if (_hiding.IsPending()) {
        return;
    }
    // Also blocks answers when a popup is closed without one.
    _isAnswered = true;
    _anim->SetTrigger(kAnimatorHide);
    _hiding = CallAfter(GameConstants::kAnimationTime, [this] { FinishHiding(); });
}

engine::Action CommonPopupController::HideLater() {
    // The guard covers a popup destroyed before the action is called.
    return engine::WhileAlive(this, [this] { Hide(); });
}

void CommonPopupController::FinishHiding() {
    onHideComplete.Raise();
    Owner().SetActive(false);
    // Cleared last, so the next opening can be answered.
    _isAnswered = false;
}

}  // namespace game
