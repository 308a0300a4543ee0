#pragma once

#include <memory>
#include <string>

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class InfoPopupController;

/// The switches for sound, music, haptics and reminders, and the ways to the store and to the terms.
class SettingsPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<SettingsPopupController>& type);

    void UpdateButtonsState();
    void SoundButtonPressed();
    void TapticButtonPressed();
    void MusicButtonPressed();
    void NotificationsButtonPressed();
    void TermsButtonPressed();
    void RateUsButtonPressed();
    void CloseButtonPressed();

private:
    void OnActivated() override { UpdateButtonsState(); }

    engine::Ref<engine::SceneObject> _privacyButton;
    engine::Ref<engine::SceneObject> _privacyButtonLine;
    std::shared_ptr<engine::Sprite> _iconSoundOff;
    std::shared_ptr<engine::Sprite> _iconMusicOff;
    std::shared_ptr<engine::Sprite> _iconTapticOff;
    engine::Ref<engine::Image> _soundImage;
    engine::Ref<engine::Image> _musicImage;
    engine::Ref<engine::Image> _tapticImage;
    /// The faces of the three switches turn to this one while their switch is off.
    std::shared_ptr<engine::Sprite> _switchOffFace;
    engine::Ref<engine::Image> _soundFace;
    engine::Ref<engine::Image> _musicFace;
    engine::Ref<engine::Image> _tapticFace;
    engine::Ref<engine::SceneObject> _tapticButton;
    engine::Ref<engine::Text> _notificationsText;
    engine::Ref<InfoPopupController> _infoPopupController;
};

}  // namespace game
