/*
 * Shows the saved settings as buttons and changes them on a press. The sound, music, haptics and
 * notification handlers write the new value to Progress() and then call UpdateButtonsState, which
 * redraws everything from what is saved, so no second copy of a setting is kept here. The
 * remaining handlers open the terms, ask for a rating or close the popup.
 */
#include "game/screens/ui/popups/settings_popup_controller.h"

#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/device/taptic_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/popups/info_popup_controller.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/web/privacy/qk_privacy_manager.h"

namespace game {

void SettingsPopupController::Describe(engine::TypeBuilder<SettingsPopupController>& type) {
    type.Field("_privacyButton", &SettingsPopupController::_privacyButton).Required();
    type.Field("_privacyButtonLine", &SettingsPopupController::_privacyButtonLine).Required();
    type.Field("_iconSoundOff", &SettingsPopupController::_iconSoundOff).Required();
    type.Field("_iconMusicOff", &SettingsPopupController::_iconMusicOff).Required();
    type.Field("_iconTapticOff", &SettingsPopupController::_iconTapticOff).Required();
    type.Field("_soundImage", &SettingsPopupController::_soundImage).Required();
    type.Field("_musicImage", &SettingsPopupController::_musicImage).Required();
    type.Field("_tapticImage", &SettingsPopupController::_tapticImage).Required();
    type.Field("_switchOffFace", &SettingsPopupController::_switchOffFace).Required();
    type.Field("_soundFace", &SettingsPopupController::_soundFace).Required();
    type.Field("_musicFace", &SettingsPopupController::_musicFace).Required();
    type.Field("_tapticFace", &SettingsPopupController::_tapticFace).Required();
    type.Field("_tapticButton", &SettingsPopupController::_tapticButton).Required();
    type.Field("_notificationsText", &SettingsPopupController::_notificationsText).Required();
    type.Field("_infoPopupController", &SettingsPopupController::_infoPopupController).Required();
    type.Method("SoundButtonPressed", &SettingsPopupController::SoundButtonPressed);
    type.Method("TapticButtonPressed", &SettingsPopupController::TapticButtonPressed);
    type.Method("MusicButtonPressed", &SettingsPopupController::MusicButtonPressed);
    type.Method("NotificationsButtonPressed", &SettingsPopupController::NotificationsButtonPressed);
    type.Method("TermsButtonPressed", &SettingsPopupController::TermsButtonPressed);
    type.Method("RateUsButtonPressed", &SettingsPopupController::RateUsButtonPressed);
    type.Method("CloseButtonPressed", &SettingsPopupController::CloseButtonPressed);
}

// Redraws all the buttons and not only the one pressed. It reads the saved values, so a handler
// must store its change before calling it.
void SettingsPopupController::UpdateButtonsState() {
    const StatePersister& saved = Progress();
    // Hidden altogether where the device has no haptics, whatever the saved value says.
    _tapticButton->SetActive(TapticManager::IsSupport());
    // Paints one switch. When it is off, the face takes the shared off sprite and the icon its own
    // off sprite; when it is on, null removes both overrides and the original pictures return.
    const auto show = [this](engine::Image& face, engine::Image& icon, bool isOn,
                             const std::shared_ptr<engine::Sprite>& iconOff) {
        face.SetOverrideSprite(isOn ? nullptr : _switchOffFace);
        icon.SetOverrideSprite(isOn ? nullptr : iconOff);
    };
    show(*_tapticFace, *_tapticImage, saved.TapticEnabled(), _iconTapticOff);
    show(*_musicFace, *_musicImage, saved.MusicEnabled(), _iconMusicOff);
    show(*_soundFace, *_soundImage, saved.SoundEnabled(), _iconSoundOff);
    // Tells the player's own choice, not whether the system permits notifications, so it can read
    // ON while permission is still lacking.
    _notificationsText->SetText(saved.NotificationsEnabledByUser() ? "NOTIFICATIONS: ON" : "NOTIFICATIONS: OFF");

    const bool hasTerms = sdk::QKPrivacyManager::Instance()->IsPrivacyButtonAvailable();
    _privacyButton->SetActive(hasTerms);
    // The line goes with its button, so no divider is left behind when the button is hidden.
    _privacyButtonLine->SetActive(hasTerms);
}

void SettingsPopupController::SoundButtonPressed() {
    // The click is requested while the old setting is still stored; the haptics and music handlers
    // keep the same order.
    Sounds().PlayButtonSound();
    Progress().SetSoundEnabled(!Progress().SoundEnabled());
    UpdateButtonsState();
}

void SettingsPopupController::TapticButtonPressed() {
    Sounds().PlayButtonSound();
    Progress().SetTapticEnabled(!Progress().TapticEnabled());
    UpdateButtonsState();
}

void SettingsPopupController::MusicButtonPressed() {
    Sounds().PlayButtonSound();
    Progress().SetMusicEnabled(!Progress().MusicEnabled());
    UpdateButtonsState();
    // Reads the value just stored, so a press with music on saves it as off and then pauses the
    // playback. Storing comes first because this branch depends on it.
    if (Progress().MusicEnabled()) {
        Sounds().PlayMusic();
    } else {
        Sounds().PauseMusic();
    }
}

void SettingsPopupController::NotificationsButtonPressed() {
    StatePersister& saved = Progress();
    saved.SetNotificationsEnabledByUser(!saved.NotificationsEnabledByUser());
    UpdateButtonsState();
    // Asks the system only when notifications were just switched on and it does not allow them
    // yet. Switching them off never asks.
    if (saved.NotificationsEnabledByUser() && !saved.NotificationsEnabledInSystem()) {
        saved.AskForNotificationsPermission();
    }
}

void SettingsPopupController::TermsButtonPressed() {
    Sounds().PlayButtonSound();
    // Leaves before input is disabled, so the player can still close the message.
    if (!engine::Device::IsOnline()) {
        _infoPopupController->Show(InfoPopupController::Type::NO_INTERNET);
        return;
    }
    // Input stays off until the answer arrives, which keeps the player from pressing anything,
    // this button included, in the meantime.
    engine::Interface::SetInputEnabled(false);
    sdk::QKPrivacyManager::Instance()->GetTermsAndPolicyURI(
        [info = _infoPopupController](bool success, const std::string& url) {
            // Comes first so that input returns on success and on failure alike.
            engine::Interface::SetInputEnabled(true);
            if (success) {
                engine::Device::OpenUrl(url);
            } else if (info) {
                info->Show(InfoPopupController::Type::SOMETHING_WENT_WRONG);
            }
        });
}

void SettingsPopupController::RateUsButtonPressed() {
    Sounds().PlayButtonSound();
    // Makes the same call as a high rating in the rating popup, but without asking for stars, and
    // leaves the settings open.
    Progress().ShowRateUs(false);
}

void SettingsPopupController::CloseButtonPressed() {
    // Takes the answer at once, because the popup stays open until the callback hides it and a
    // second press would otherwise request another ad.
    if (TakeAnswer()) {
        Sounds().PlayButtonSound();
        sdk::BFVL::TryShowInterstitial("CloseSettings", HideLater(), false, sdk::BFVL::AdditionalCheck::CloseSettings);
    }
}

}  // namespace game
