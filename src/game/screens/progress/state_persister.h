/*
 * Offers the game and the ad SDK one place to read and write progress. Saved values are read
 * through `_saved`, so a missing or damaged entry yields a default, while the setters write
 * directly to `SecurePlayerPrefs`. The setters do not call `Save`; `OnPause` does. Remote numbers
 * have keys of their own, and a few plain fields last only as long as the object. The SDK sees the
 * overrides of `IPlayerProgress` through the pointer it gets in `OnCreated`.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/flow/levels_settings.h"
#include "game/screens/progress/saved_value_reader.h"
#include "game/screens/progress/secure_player_prefs.h"
#include "sdk/ads/hub/player_progress.h"

namespace game {

/// Every saved value of the game, the remotely tuned numbers, and the come-back reminders. It keeps no copies: each
/// read goes to the store. Counters and indices never read as negative. Reached through `Progress()`.
class StatePersister final : public engine::Component, public sdk::IPlayerProgress {
public:
    // Names in the encrypted store. The text, not the constant's name, finds the value, so
    // changing a text makes players lose what was saved under the old one.
    static constexpr std::string_view kCurrentLevelPrefsKey = "CurrentLevel";
    static constexpr std::string_view kCurrentDayPrefsKey = "CurrentDay";
    static constexpr std::string_view kDayTypeIndexPrefsKey = "kDayTypeIndexPrefsKey";
    static constexpr std::string_view kLevelIndexInDayTypePrefsKey = "LevelIndexInDayType";
    static constexpr std::string_view kMoneyPrefsKey = "kMoneyPrefsKey";
    static constexpr std::string_view kDayMoneyPrefsKey = "kDayMoneyPrefsKey";
    static constexpr std::string_view kUpgradeTablesIndexPrefsKey = "kUpgradeTablesIndexPrefsKey";
    // Holds the step for floor and walls together.
    static constexpr std::string_view kUpgradeFloorIndexPrefsKey = "kUpgradeFloorIndexPrefsKey";
    static constexpr std::string_view kUpgradeRelaxPlaceIndexPrefsKey = "kUpgradeRelaxPlaceIndexPrefsKey";
    static constexpr std::string_view kUpgradeCupboardIndexPrefsKey = "kUpgradeCupboardIndexPrefsKey";
    static constexpr std::string_view kUpgradeLightIndexPrefsKey = "kUpgradeLightIndexPrefsKey";
    static constexpr std::string_view kOpenedInstrumentsPrefsKey = "OpenedInstruments";
    static constexpr std::string_view kSoundEnabledPrefsKey = "SoundEnabled";
    static constexpr std::string_view kMusicEnabledPrefsKey = "MusicEnabled";
    static constexpr std::string_view kTapticEnabledPrefsKey = "TapticEnabled";
    // The player's own switch, separate from what the system permits.
    static constexpr std::string_view kNotificationsPrefsKey = "GLNotifications";
    static constexpr std::string_view kNotificationAskedPrefsKey = "NotificationAsked";
    static constexpr std::string_view kRateUsSentPrefsKey = "RateUsSent";
    static constexpr std::string_view kUpgradeStagePrefsKey = "UpgradeStage";

    // From here on the names belong to `RemoteSettings` and have to match those set up remotely.
    static constexpr std::string_view kCoolDownTimeServerKey = "kCoolDownTimeServerKey";
    static constexpr std::string_view kUserNoActivityTimeShowAdsServerKey = "kUserNoActivityTimeShowAdsServerKey";
    static constexpr std::string_view kLevelToStartInterstitialShowingServerKey = "kLevelToStartInterstitialShowing";
    static constexpr std::string_view kMatchesBetweenInterstitialsServerKey = "MatchesBetweenInterstitialsServerKey";
    static constexpr std::string_view kMoneyAfterRoundServerKey = "kMoneyAfterRoundServerKey";
    static constexpr std::string_view kFirstNotificationLevelServerKey = "FirstNotificationLevelServerKey";
    static constexpr std::string_view kLevelRateUsServerKey = "LevelRateUs";
    // A remote key too, though its name lacks the suffix of its neighbours.
    static constexpr std::string_view kIsABTestEnabled = "IsABTestEnabled";
    static constexpr std::string_view kTimeToShowNoThanxServerKey = "TimeToShowNoThanx";

    // Levels and days, all counted from 0.
    int CurrentLevel() const override { return Index(kCurrentLevelPrefsKey); }
    // The setters store the number as given; the limits apply on reading, so a stored -2 reads as
    // 0.
    void SetCurrentLevel(int level) { SecurePlayerPrefs::SetInt(kCurrentLevelPrefsKey, level); }
    int CurrentDay() const override { return Index(kCurrentDayPrefsKey); }
    // A saved counter, unlike `BFTimeManager::CurrentDay`, which is computed from the clock.
    void SetCurrentDay(int day) { SecurePlayerPrefs::SetInt(kCurrentDayPrefsKey, day); }
    int DayTypeIndex() const { return Index(kDayTypeIndexPrefsKey); }
    void SetDayTypeIndex(int index) { SecurePlayerPrefs::SetInt(kDayTypeIndexPrefsKey, index); }
    int LevelIndexInDayType() const { return Index(kLevelIndexInDayTypePrefsKey); }
    void SetLevelIndexInDayType(int index) { SecurePlayerPrefs::SetInt(kLevelIndexInDayTypePrefsKey, index); }

    // Not passed through `Index`, so a negative balance reads as negative.
    int Money() const { return _saved.Int(kMoneyPrefsKey).value_or(0); }
    /// Also clears `UserNotifiedUpgrade`.
    void SetMoney(int money);
    /// Coins won since the last new-day popup.
    int DayMoney() const { return _saved.Int(kDayMoneyPrefsKey).value_or(0); }
    // Unlike `SetMoney`, leaves `UserNotifiedUpgrade` as it is.
    void SetDayMoney(int money) { SecurePlayerPrefs::SetInt(kDayMoneyPrefsKey, money); }

    // How many steps of each part of the room have been bought.
    int UpgradeTablesIndex() const { return Index(kUpgradeTablesIndexPrefsKey); }
    // `PropertyOf` in upgrade_type.cpp takes the addresses of these getters and setters, so each
    // pair has to keep the forms `int() const` and `void(int)`.
    void SetUpgradeTablesIndex(int step) { SecurePlayerPrefs::SetInt(kUpgradeTablesIndexPrefsKey, step); }
    int UpgradeFloorAndWallsIndex() const { return Index(kUpgradeFloorIndexPrefsKey); }
    void SetUpgradeFloorAndWallsIndex(int step) { SecurePlayerPrefs::SetInt(kUpgradeFloorIndexPrefsKey, step); }
    int UpgradeRelaxPlaceIndex() const { return Index(kUpgradeRelaxPlaceIndexPrefsKey); }
    void SetUpgradeRelaxPlaceIndex(int step) { SecurePlayerPrefs::SetInt(kUpgradeRelaxPlaceIndexPrefsKey, step); }
    int UpgradeCupboardIndex() const { return Index(kUpgradeCupboardIndexPrefsKey); }
    void SetUpgradeCupboardIndex(int step) { SecurePlayerPrefs::SetInt(kUpgradeCupboardIndexPrefsKey, step); }
    int UpgradeLightIndex() const { return Index(kUpgradeLightIndexPrefsKey); }
    void SetUpgradeLightIndex(int step) { SecurePlayerPrefs::SetInt(kUpgradeLightIndexPrefsKey, step); }
    // Starts at 1, unlike the indices above, and is not limited: a saved 0 reads as 0.
    int UpgradeStage() const { return _saved.Int(kUpgradeStagePrefsKey).value_or(1); }
    void SetUpgradeStage(int stage) { SecurePlayerPrefs::SetInt(kUpgradeStagePrefsKey, stage); }

    /// In the order in which they were opened. A saved number that is no tool is skipped.
    std::vector<MakeUpType> OpenedInstruments() const;
    // Replaces the whole list and keeps duplicates; `OpenInstrument` adds one tool unless it is
    // already there.
    void SetOpenedInstruments(const std::vector<MakeUpType>& tools);
    void OpenInstrument(MakeUpType tool);

    // The player's switches.
    bool SoundEnabled() const { return _saved.Bool(kSoundEnabledPrefsKey).value_or(true); }
    // Sound, music, taptic feedback and notifications count as on until switched off; an
    // unreadable entry counts as on too.
    void SetSoundEnabled(bool isOn) { SecurePlayerPrefs::SetBool(kSoundEnabledPrefsKey, isOn); }
    bool MusicEnabled() const { return _saved.Bool(kMusicEnabledPrefsKey).value_or(true); }
    void SetMusicEnabled(bool isOn) { SecurePlayerPrefs::SetBool(kMusicEnabledPrefsKey, isOn); }
    bool TapticEnabled() const { return _saved.Bool(kTapticEnabledPrefsKey).value_or(true); }
    void SetTapticEnabled(bool isOn) { SecurePlayerPrefs::SetBool(kTapticEnabledPrefsKey, isOn); }
    bool NotificationsEnabledByUser() const { return _saved.Bool(kNotificationsPrefsKey).value_or(true); }
    void SetNotificationsEnabledByUser(bool isOn) { SecurePlayerPrefs::SetBool(kNotificationsPrefsKey, isOn); }
    // False by default, as is `RateUsSent`: without a saved value the question counts as not yet
    // asked.
    bool NotificationAsked() const { return _saved.Bool(kNotificationAskedPrefsKey).value_or(false); }
    void SetNotificationAsked(bool wasAsked) { SecurePlayerPrefs::SetBool(kNotificationAskedPrefsKey, wasAsked); }
    bool RateUsSent() const { return _saved.Bool(kRateUsSentPrefsKey).value_or(false); }
    void SetRateUsSent(bool wasSent) { SecurePlayerPrefs::SetBool(kRateUsSentPrefsKey, wasSent); }

    // From the remote settings.
    int CoolDownTime() const override;
    int UserNoActivityTimeShowAds() const override;
    int LevelToStartInterstitialShowing() const override;
    int MatchesBetweenInterstitials() const override;
    // From here to `TimeToShowNoThanx` the numbers are not overrides, so the SDK cannot read them
    // through `IPlayerProgress`.
    int MoneyForAction() const;
    int FirstNotificationLevel() const;
    int LevelRateUs() const;
    bool IsABTestEnabled() const;
    float TimeToShowNoThanx() const;

    // Fresh at each launch.
    int MatchesCounter() const override { return _matchesCounter; }
    // The count starts at -1, so adding 1 for the first time gives 0.
    void SetMatchesCounter(int count) { _matchesCounter = count; }
    /// Whether the player has been pointed at the upgrade room for a ripe coin, or for an affordable upgrade.
    bool UserNotifiedCoin() const { return _userNotifiedCoin; }
    void SetUserNotifiedCoin(bool wasNotified) { _userNotifiedCoin = wasNotified; }
    bool UserNotifiedUpgrade() const { return _userNotifiedUpgrade; }
    // `SetMoney` clears this flag, so it has to be set after a change of money, not before.
    void SetUserNotifiedUpgrade(bool wasNotified) { _userNotifiedUpgrade = wasNotified; }

    /// Holds interstitials back for five seconds, while the system may be asking the player.
    void AskForNotificationsPermission();
    // True throughout on this platform, which leaves the decision to `NotificationsEnabledByUser`.
    bool NotificationsEnabledInSystem() const;
    /// Moves both reminders to 3 and 10 days from now.
    void SetLocalNotifications() const;
    // Cancels all local notifications, not just the two reminders.
    void RemoveLocalNotifications() const;
    /// Opens the store page. `urlOnly` has no effect on this platform.
    void ShowRateUs(bool urlOnly) const;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnDestroyed() override;

    // Limits a saved counter to between 0 and 1,000,000,000. Fitting it to the length of a
    // particular list is up to the caller, as `SavedStep` does.
    int Index(std::string_view key) const;

    // Remembers which keys it has reported, so a damaged value is logged once in the life of this
    // object.
    SavedValueReader _saved;
    int _matchesCounter = -1;
    bool _userNotifiedCoin = false;
    bool _userNotifiedUpgrade = false;
};

}  // namespace game
