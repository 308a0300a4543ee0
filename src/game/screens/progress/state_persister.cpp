/*
 * Carries out the parts of the saved progress that need more than one call. On creation the object
 * makes itself reachable through the toolbox and the ad SDK, and on start it initializes the
 * clock. Pausing the app saves the preferences and schedules the reminders anew, so that they
 * count from the player's last visit. The getters for remote numbers carry their own fallback
 * values.
 */
#include "game/screens/progress/state_persister.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/platform/device.h"
#include "engine/platform/remote_settings.h"
#include "foundation/extensions/array_extension.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/string_extension.h"
#include "game/screens/device/game_constants.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/progress/bf_time_manager.h"
#include "game/screens/progress/local_notification_scheduler.h"
#include "game/screens/progress/toolbox.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {
namespace {

using engine::RemoteSettings;

constexpr double kPermissionRequestSeconds = 5.0;

// The id depends on the number of days alone, such as "return3days", so it is the same in every
// run.
void ScheduleReminder(std::chrono::days after, std::string_view text, std::string_view logTag) {
    const engine::DateTime now = engine::Time::ToLocal(engine::Time::UtcNow());
    LocalNotificationScheduler::ScheduleNotification(fmt::format("return{}days", after.count()), text, now + after);
    MyDebug::Log(fmt::format("{} Scheduling notifications for Return {} days for {} seconds", logTag, after.count(),
                             std::chrono::seconds(after).count()));
}

}  // namespace

void StatePersister::OnCreated() {
    // The toolbox has to exist before this component is created.
    Toolbox::Instance()->statePersister = this;
    sdk::BFVL::SetPlayerProgress(this);
}

void StatePersister::OnStart() {
    BFTimeManager::Instance()->Initialize();
}

void StatePersister::OnPause(bool isPaused) {
    if (isPaused) {
        SecurePlayerPrefs::Save();
        SetLocalNotifications();
    }
}

void StatePersister::OnDestroyed() {
    // The SDK was given a plain pointer and must not keep it past this object's life.
    sdk::BFVL::SetPlayerProgress(nullptr);
}

int StatePersister::Index(std::string_view key) const {
    // Far enough below the largest integer that counting on cannot overflow.
    constexpr int kLargest = 1'000'000'000;
    // A missing value gives 0, a saved -3 gives 0 and 2,000,000,000 gives 1,000,000,000.
    return std::clamp(_saved.Int(key).value_or(0), 0, kLargest);
}

void StatePersister::SetMoney(int money) {
    SecurePlayerPrefs::SetInt(kMoneyPrefsKey, money);
    // With a new balance another upgrade may be affordable, so the player may be notified again.
    _userNotifiedUpgrade = false;
}

std::vector<MakeUpType> StatePersister::OpenedInstruments() const {
    const std::optional<std::string> text = _saved.String(kOpenedInstrumentsPrefsKey);
    if (!text) {
        // Only a missing or unreadable entry gives the starting tool; saved text without a valid
        // number gives an empty list.
        return {MakeUpType::Cutter};
    }
    std::vector<MakeUpType> tools;
    for (const std::string& piece : foundation::StringExtension::Split(*text, ' ')) {
        const std::optional<int> number = foundation::ParseNumber<int>(piece);
        // `EyeShader` has to stay the highest tool number, or the tools above it would be dropped
        // at each read.
        if (number && *number >= 0 && *number <= static_cast<int>(MakeUpType::EyeShader)) {
            tools.push_back(static_cast<MakeUpType>(*number));
        }
    }
    return tools;
}

void StatePersister::SetOpenedInstruments(const std::vector<MakeUpType>& tools) {
    std::vector<int> numbers;
    for (const MakeUpType tool : tools) {
        // The enum's numbers are what is saved, so renumbering the tools changes what old saves
        // mean.
        numbers.push_back(static_cast<int>(tool));
    }
    SecurePlayerPrefs::SetString(kOpenedInstrumentsPrefsKey, fmt::to_string(fmt::join(numbers, " ")));
}

void StatePersister::OpenInstrument(MakeUpType tool) {
    std::vector<MakeUpType> tools = OpenedInstruments();
    // On the first opening the list read above holds the default cutter, which is thereby saved
    // too.
    if (foundation::ArrayExtension::AddExclusive(tools, tool)) {
        SetOpenedInstruments(tools);
    }
}

int StatePersister::CoolDownTime() const {
    return RemoteSettings::GetInt(kCoolDownTimeServerKey, 15);
}

int StatePersister::UserNoActivityTimeShowAds() const {
    return RemoteSettings::GetInt(kUserNoActivityTimeShowAdsServerKey, 60);
}

int StatePersister::LevelToStartInterstitialShowing() const {
    return RemoteSettings::GetInt(kLevelToStartInterstitialShowingServerKey, 1);
}

int StatePersister::MatchesBetweenInterstitials() const {
    return RemoteSettings::GetInt(kMatchesBetweenInterstitialsServerKey, 0);
}

int StatePersister::MoneyForAction() const {
    return RemoteSettings::GetInt(kMoneyAfterRoundServerKey, 50);
}

int StatePersister::FirstNotificationLevel() const {
    return RemoteSettings::GetInt(kFirstNotificationLevelServerKey, 3);
}

int StatePersister::LevelRateUs() const {
    return RemoteSettings::GetInt(kLevelRateUsServerKey, 4);
}

bool StatePersister::IsABTestEnabled() const {
    return RemoteSettings::GetBool(kIsABTestEnabled, true);
}

float StatePersister::TimeToShowNoThanx() const {
    return RemoteSettings::GetFloat(kTimeToShowNoThanxServerKey, 3.0f);
}

void StatePersister::AskForNotificationsPermission() {
    sdk::BFVL::RateUsOrPermissionRequestActive = true;
    // Counted in real time, so that a paused or slowed game does not prolong it.
    CallAfter(
        kPermissionRequestSeconds, [] { sdk::BFVL::RateUsOrPermissionRequestActive = false; }, engine::TimeBase::Real);
    SetNotificationAsked(true);
    LocalNotificationScheduler::RegisterForNotifications();
    SetNotificationsEnabledByUser(true);
}

bool StatePersister::NotificationsEnabledInSystem() const {
    return LocalNotificationScheduler::NotificationsEnabled();
}

void StatePersister::SetLocalNotifications() const {
    if (!NotificationsEnabledInSystem() || !NotificationsEnabledByUser()) {
        return;
    }
    // Has to come first: it cancels all notifications and would take the new ones with it if it
    // ran last.
    RemoveLocalNotifications();
    ScheduleReminder(std::chrono::days(3), GameConstants::Notification3Day, "[SP]");
    ScheduleReminder(std::chrono::days(10), GameConstants::Notification10Day, "SP:");
}

void StatePersister::RemoveLocalNotifications() const {
    LocalNotificationScheduler::CancelAllnotifications();
}

void StatePersister::ShowRateUs(bool /*urlOnly*/) const {
    MyDebug::Log("[SP] Show Rate Us now");
    engine::Device::OpenUrl(GameConstants::kAndroidReviewURL());
}

}  // namespace game
