#pragma once

#include <memory>
#include <vector>

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// Asks for stars, and sends a player who gives four or five on to the store.
class RateUsPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<RateUsPopupController>& type);

    /// Counts from 1.
    void StarPressed(int starIndex);
    void RateButonPressed();
    void CloseButtonPressed() { Hide(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void ShowStars(int count);

    std::vector<engine::Ref<engine::Image>> _starImages;
    std::shared_ptr<engine::Sprite> _openStarImage;
    /// Stands in place of the rate button until a star is chosen.
    engine::Ref<engine::SceneObject> _disabledObject;
    engine::Ref<engine::SceneObject> _rateButton;

    int _starsNumber = 0;
};

}  // namespace game
