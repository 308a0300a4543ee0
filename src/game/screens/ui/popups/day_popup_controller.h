#pragma once

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Ends a day with its bonus, which is had for a video or, on days without one, for nothing.
class DayPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<DayPopupController>& type);

    void InitWithCoinsAndDay(int coins, int dayNumber);
    void AnimateCoins(int from, int to);
    void GetItButtonPressed();
    void GetItFreeButtonPressed();
    void SkipTipsButtonPressed();

private:
    void OnActivated() override;
    engine::Routine CountUp(int from, int to);
    void PayAndHide();

    engine::Ref<engine::SceneObject> _loseItBtnObj;
    engine::Ref<engine::Button> _getItButton;
    engine::Ref<engine::Button> _getItFreeButton;
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Text> _caption;

    int _coins = 0;
};

}  // namespace game
