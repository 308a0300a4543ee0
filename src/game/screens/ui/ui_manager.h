#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "game/gameplay/flow/levels_settings.h"
#include "game/screens/economy/upgrade_type.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class BGCloseController;
class BtnScaleScript;
class DayBlockController;
class DayPopupController;
class JewelryPopupController;
class NewToolPopupController;
class NewToolProgressBarController;
class SecondCameraBlockController;
class SettingsPopupController;
class ToolProgressBarController;
class ToolsPopupController;
class UpgradeButtonController;

/// Owns the screens of the game scene and the ways between them: main menu, level, win screen, upgrade room and the
/// popups. The level flow drives it through its operations, the player through the `…Pressed` handlers.
class UIManager final : public engine::Component {
public:
    using UpgradeType = game::UpgradeType;

    static void Describe(engine::TypeBuilder<UIManager>& type);

    // For the level flow.
    void ShowMainScreen();
    void UpdateToolsForLevel(std::span<const MakeUpType> stages);
    void SwitchToStage(int stageIndex, MakeUpType type);
    void SetDoneButton(bool isActive, bool forced);
    void ShowJewelryPopup(int jewIndex);
    void AlienComingAction();
    void HideGamePlayScreen();

    // The main menu and the level.
    void StartButtonPressed();
    void DoneButtonPressed();
    void RestartStageButtonPressed();
    void SettingsButtonPressed();
    void ToolsButtonPressed();
    void ShowSettingsButton();

    // The money counter.
    void SetMoneyState(bool isActive);
    void UpdateMoneyText();
    void UpdateMoneyView() { UpdateMoneyText(); }
    void ReCalculateMoneyText(int amount);
    void MoneyInstantiating();

    // The win screen. A mood of 1 is the happiest; larger ones are worse.
    void ShowWinScreen(int badMoodFactor, int actionsCount);
    /// Shows the client's comment, and gives the mood held to those that have a picture.
    int SetWinPopupMoodState(int mood);
    static float GetRewardKoeff(int mood);
    static std::string GetToolNameByType(MakeUpType type);
    void ShowNewToolPopup(MakeUpType toolType);
    void AllowGettingReward() { _canGetReward = true; }
    void OnNewToolPopupClosed();
    void AddedMoneyAfterRound(int count);

    // Days. Both tell whether a new day began.
    bool PrepareToStartLevel();
    static bool IncrementDayAndLevel();
    void WinDoneButtonPressed();
    void StartDayBlock();
    /// `callback` runs when the popup has closed.
    void ShowNewDayPopup(engine::Action callback);

    // The upgrade room.
    void UpgradeButtonPressed();
    void BackUpgradeButtonPressed();
    void UpgradeRefresh();
    void RecountUpgradesState();
    void UpgradeUIDeactivate();
    void UpgradeTablesMoneyPressed() { UpgradeMoney(UpgradeType::Tables, *_upgradeTableButton); }
    void UpgradeTablesVideoPressed() { UpgradeVideo(UpgradeType::Tables, *_upgradeTableButton); }
    void UpgradeFloorMoneyPressed() { UpgradeMoney(UpgradeType::FloorAndWalls, *_upgradeFloorButton); }
    void UpgradeFloorVideoPressed() { UpgradeVideo(UpgradeType::FloorAndWalls, *_upgradeFloorButton); }
    void UpgradeRelaxPlaceMoneyPressed() { UpgradeMoney(UpgradeType::RelaxPlace, *_upgradeRelaxPlaceButton); }
    void UpgradeRelaxPlaceVideoPressed() { UpgradeVideo(UpgradeType::RelaxPlace, *_upgradeRelaxPlaceButton); }
    void UpgradeCupboardMoneyPressed() { UpgradeMoney(UpgradeType::Cupboard, *_upgradeCupboardButton); }
    void UpgradeCupboardVideoPressed() { UpgradeVideo(UpgradeType::Cupboard, *_upgradeCupboardButton); }
    void UpgradeLightMoneyPressed() { UpgradeMoney(UpgradeType::Light, *_upgradeLightButton); }
    void UpgradeLightVideoPressed() { UpgradeVideo(UpgradeType::Light, *_upgradeLightButton); }
    static int CalcUpgradeCost(int gamesForUpgrade);

    // Stand-ins for ads, for testing without an ad network.
    static void OpenAdsButton(engine::SceneObject& adsButton, engine::SceneObject& noAdsButton);
    /// Freezes the game until `HideDebugAds`, which runs `callback`.
    void ShowDebugAds(bool isRewarded, engine::Action callback);
    void HideDebugAds();
    void DebugBannerOn();
    void DebugBannerOff();

    static inline engine::Ref<UIManager> Instance;
    static inline engine::Event<> OnUpgradeRoomActivate;
    /// Whoever moves the camera back runs the action on the way, which brings the Start button back.
    static inline engine::Event<engine::Action> OnUpgradeRoomDeactivate;
    /// The listener upgrades the group, and runs the action when that is done.
    static inline engine::Event<UpgradeType, engine::Action> OnUpgrade;
    /// Asks the ripe room coins to announce themselves again.
    static inline engine::Event<> CheckActiveCoins;

    /// The level flow activates it, and waits while it is active.
    engine::Ref<engine::SceneObject> rateUsPopup;
    bool IsUpgradeScreenActive = false;

private:
    /// A won level, from the moment its screen is up until Done is pressed.
    struct Win {
        int reward = 0;
        /// Added to the day's takings.
        bool isBooked = false;
        /// On its way to the balance.
        bool isPaid = false;
    };

    static void DescribeWinScreen(engine::TypeBuilder<UIManager>& type);
    static void DescribeUpgradeRoom(engine::TypeBuilder<UIManager>& type);
    static void DescribeDebugAds(engine::TypeBuilder<UIManager>& type);
    void CheckMoodPictures() const;

    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override { UpdateMoneyText(); }
    void OnDeactivated() override;
    void SetSubscribed(bool isSubscribed);

    void OnPersonSatDown();
    void OnToolsPopupClosed();
    void OnUpgradeAvailable();
    void OnCoinAppeared();
    void OnJewelryVideoViewed();
    void OnJewelryVideoSkipped();
    void OnNewDayPopupClosed();

    bool IsMenuBusy() const { return _hasLevelStarted || _isWaitingForAd; }
    void OfferStart();
    void ShowBadgeUnless(bool wasNotified);

    engine::Routine WinSequence(int mood, int actionsCount);
    engine::Routine Flash();
    engine::Routine CountLikes();
    void ShowToolProgress();
    void ShowReward();
    void BookReward();
    void PayReward();

    std::array<UpgradeButtonController*, kUpgradeTypes.size()> UpgradeButtons() const;
    bool AcceptUpgradePress();
    void UpgradeMoney(UpgradeType type, UpgradeButtonController& button);
    void UpgradeVideo(UpgradeType type, UpgradeButtonController& button);
    void RaiseUpgrade(UpgradeType type);

    engine::Ref<engine::SceneObject> mainMenuScreen;
    engine::Ref<engine::SceneObject> _moneyObject;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<BtnScaleScript> _startButton;
    engine::Ref<BtnScaleScript> _settingsButton;
    engine::Ref<BtnScaleScript> _itemsButton;
    engine::Ref<DayBlockController> _dayBlockController;

    engine::Ref<engine::SceneObject> gameplayScreen;
    engine::Ref<BtnScaleScript> _doneButton;
    engine::Ref<BGCloseController> _bgCloseCtrl;
    engine::Ref<ToolProgressBarController> _toolProgressBar;
    engine::Ref<engine::SceneObject> collectMoney;
    engine::Ref<engine::SceneObject> _alienComingEffectTemplate;

    engine::Ref<SecondCameraBlockController> _secondCameraController;
    engine::Ref<ToolsPopupController> _toolsPopupController;
    engine::Ref<NewToolPopupController> _newToolPopupController;
    engine::Ref<JewelryPopupController> _jewelryPopupController;
    engine::Ref<SettingsPopupController> _settingsPopupController;
    engine::Ref<DayPopupController> _dayPopupController;

    engine::Ref<engine::SceneObject> winScreen;
    engine::Ref<BtnScaleScript> _winDoneButton;
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Text> userCommentText;
    engine::Ref<engine::Text> userLikesTxt;
    engine::Ref<engine::SceneObject> _likeEffectTemplate;
    std::vector<std::string> userNames;
    std::vector<std::string> userGoodComments;
    std::vector<std::string> userBadComments;
    engine::Ref<engine::SceneObject> _resultGoodIcon;
    engine::Ref<engine::SceneObject> _resultBadIcon;
    std::vector<std::shared_ptr<engine::Texture>> emotionsTextures;
    engine::Ref<engine::SceneObject> _newToolProgressBlock;
    engine::Ref<engine::SceneObject> _newToolComingBlock;
    engine::Ref<NewToolProgressBarController> _newToolProgressBarController;
    engine::Ref<engine::Text> _newToolName;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Image> _flashImage;
    engine::Ease _flashEasing = engine::Ease::OutQuad;
    float _flashTime = 0.5f;
    float _flashContinueDelay = 0.0f;

    engine::Ref<BtnScaleScript> _upgradeButton;
    /// The badge on the upgrade button.
    engine::Ref<BtnScaleScript> _upgradeNotificator;
    engine::Ref<BtnScaleScript> _backUpgradeButton;
    engine::Ref<UpgradeButtonController> _upgradeTableButton;
    /// Optional: it is only ever hidden.
    engine::Ref<UpgradeButtonController> _upgradeWallsButton;
    engine::Ref<UpgradeButtonController> _upgradeFloorButton;
    engine::Ref<UpgradeButtonController> _upgradeRelaxPlaceButton;
    engine::Ref<UpgradeButtonController> _upgradeCupboardButton;
    engine::Ref<UpgradeButtonController> _upgradeLightButton;

    engine::Ref<engine::SceneObject> _debugAds;
    engine::Ref<engine::Text> _debugText;
    engine::Ref<engine::SceneObject> _debugBanner;

    bool _isClientSeated = false;
    bool _hasLevelStarted = false;
    bool _isWaitingForAd = false;
    bool _canUpgrade = true;
    bool _canGetReward = false;
    std::optional<Win> _win;
    engine::Tween _rewardAppearance;
    engine::TimerHandle _upgradeRefreshing;
    engine::Action _showNewDayPopupCallback;
    engine::Action _debugCallback;
};

}  // namespace game
