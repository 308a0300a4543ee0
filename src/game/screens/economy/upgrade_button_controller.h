#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/screens/economy/upgrade_type.h"

namespace engine {
class Text;
}

namespace game {

class BtnScaleScript;

/// Offers one group's next step for coins or for a video. At most one group has the video offer: a random one of
/// those that can still be upgraded, drawn anew after every upgrade.
class UpgradeButtonController final : public engine::Component {
public:
    enum class UpgradeButtonType { Money, Video };

    static void Describe(engine::TypeBuilder<UpgradeButtonController>& type);

    /// Draws the video offer anew, and notes whether more upgrades are affordable than ever before.
    static void RecountUpgrades();
    static int CountAvailableUpgrades(bool countActiveOnly);
    /// Whether the group has a next step and, with `countActiveOnly`, the balance covers its price.
    static bool IsUpgradeAvailable(UpgradeType type, bool countActiveOnly);

    /// To be called for all the groups in turn, since the video offer is found by counting them off.
    void Refresh(UpgradeType upgradeType, bool isUpgradeScreenActive);
    void Appear(bool isUpgradeScreenActive);
    /// `callback` runs only if the button was shown.
    void Disappear(engine::Action callback = {});
    void UpdateButtonState();
    /// Gives up the video offer, and hides the button when it showed that offer.
    void Reset();

    /// Raised at every refresh of a group that the player can afford.
    static inline engine::Event<> OnUpgradeAvailable;
    static inline engine::Query<bool, UpgradeType> CheckUpgrade;
    static inline bool VideoUpgradeHasBeenDefined = false;
    /// How many upgradable groups are still to be passed before the one with the video offer.
    static inline int RandomVideoUpgrade = 0;

    UpgradeButtonType Type = UpgradeButtonType::Money;
    int Price = 0;

private:
    void TakePartInVideoDraw();
    void SwitchTo(UpgradeButtonType type);
    void SetShown(bool isShown, bool isUpgradeScreenActive);

    static inline int _prevRandomVideoUpgrade = -1;
    static inline int _currentUpgradesCount = 0;

    engine::Ref<engine::SceneObject> _moneyButton;
    engine::Ref<engine::SceneObject> _videoButton;
    engine::Ref<engine::Text> _moneyButtonText;
    engine::Ref<BtnScaleScript> _moneyBtnScale;
    engine::Ref<BtnScaleScript> _videoBtnScale;

    engine::Ref<BtnScaleScript> _currentBtn;
    bool _isEnabled = false;
    bool _isThisButtonVideoUpgrade = false;
};

}  // namespace game
