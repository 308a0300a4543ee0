/*
 * Tracks the chosen stars and acts on them when the rate button is pressed. ShowStars keeps the
 * number, the star pictures and the button in step, and OnActivated resets them to zero on each
 * opening. A shared ad flag is up from opening until five seconds after closing.
 */
#include "game/screens/ui/popups/rate_us_popup_controller.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

void RateUsPopupController::Describe(engine::TypeBuilder<RateUsPopupController>& type) {
    type.Field("_starImages", &RateUsPopupController::_starImages).Required();
    type.Field("_openStarImage", &RateUsPopupController::_openStarImage).Required();
    type.Field("_disabledObject", &RateUsPopupController::_disabledObject).Required();
    type.Field("_rateButton", &RateUsPopupController::_rateButton).Required();
    type.Method("StarPressed", &RateUsPopupController::StarPressed);
    type.Method("RateButonPressed", &RateUsPopupController::RateButonPressed);
    type.Method("CloseButtonPressed", &RateUsPopupController::CloseButtonPressed);
}

void RateUsPopupController::OnActivated() {
    sdk::BFVL::RateUsOrPermissionRequestActive = true;
    ShowStars(0);
}

void RateUsPopupController::OnDeactivated() {
    // Counts in real time, and the callback captures nothing, so it does not touch the popup.
    CallAfter(5.0, [] { sdk::BFVL::RateUsOrPermissionRequestActive = false; }, engine::TimeBase::Real);
}

void RateUsPopupController::StarPressed(int starIndex) {
    // The stars freeze once the popup is answered or closing.
    if (!IsAnswered()) {
        ShowStars(starIndex);
    }
}

void RateUsPopupController::RateButonPressed() {
    if (!TakeAnswer()) {
        return;
    }
    // Stored for every rating, low ones included.
    Progress().SetRateUsSent(true);
    // Four or more also lead to ShowRateUs; three or fewer just close the popup.
    if (_starsNumber > 3) {
        MyDebug::Log(fmt::format("[RateUs] Rated as {}", _starsNumber));
        CallAfter(0.18, [] { Progress().ShowRateUs(false); });
    }
    Hide();
}

void RateUsPopupController::ShowStars(int count) {
    _starsNumber = count;
    for (int i = 0; const auto& star : _starImages) {
        // With a count of 3, indices 0 to 2 get the open star; null gives the others their own
        // sprite back.
        star->SetOverrideSprite(i++ < count ? _openStarImage : nullptr);
    }
    // Exactly one of the two is shown, so the rate button appears only with a star chosen.
    _disabledObject->SetActive(count == 0);
    _rateButton->SetActive(count > 0);
}

}  // namespace game
