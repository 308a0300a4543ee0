/*
 * Turns the player's choice on a jewelry offer into one of two static events and then closes.
 * Watching the video raises OnVideoViewed; the skip button and the ad's other callback both raise
 * OnSkipPressed.
 */
#include "game/screens/ui/popups/jewelry_popup_controller.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/toolbox.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

void JewelryPopupController::Describe(engine::TypeBuilder<JewelryPopupController>& type) {
    type.Field("_rewardImage", &JewelryPopupController::_rewardImage).Required();
    type.Field("_jewelrySprites", &JewelryPopupController::_jewelrySprites).Required();
    type.Method("GetItButtonPressed", &JewelryPopupController::GetItButtonPressed);
    type.Method("SkipButtonPressed", &JewelryPopupController::SkipButtonPressed);
}

void JewelryPopupController::InitWithPicIndex(int picIndex) {
    // Valid indices run from 0 to PictureCount() - 1. A negative one becomes a huge unsigned
    // number, so `at` throws for it as well.
    _rewardImage->SetSprite(_jewelrySprites.at(static_cast<std::size_t>(picIndex)));
}

void JewelryPopupController::GetItButtonPressed() {
    if (TakeAnswer()) {
        Sounds().PlayButtonSound();
        sdk::BFVL::TryShowRewarded("JewelryPopup", "Items",
                                   engine::WhileAlive(this, [this] { CloseWith(OnVideoViewed); }),
                                   engine::WhileAlive(this, [this] { CloseWith(OnSkipPressed); }));
    }
}

void JewelryPopupController::SkipButtonPressed() {
    if (TakeAnswer()) {
        Sounds().PlayButtonSound();
        CloseWith(OnSkipPressed);
    }
}

void JewelryPopupController::CloseWith(const engine::Event<>& outcome) {
    // Raised before Hide, so listeners run while the popup is still open. The events are static
    // and so shared by all instances.
    outcome.Raise();
    Hide();
}

}  // namespace game
