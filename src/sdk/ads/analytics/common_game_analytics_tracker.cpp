/*
 * Turns launches and moves to and from the background into session and retention events.
 * `Initialize` reports a retention day if one is due, opens the first session and then subscribes
 * to background changes, which close and open the later ones. The first launch date and a flag for
 * each reported day live in the player prefs, so they outlast the process.
 */
#include "sdk/ads/analytics/common_game_analytics_tracker.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/extensions/date_time.h"
#include "foundation/prefs/custom_player_prefs.h"
#include "sdk/ads/analytics/analytics_manager.h"
#include "sdk/ads/analytics/common_events.h"
#include "sdk/native/bridge/qk_application_state_register.h"

namespace sdk {
namespace {

using engine::Time;
using foundation::CustomPlayerPrefs;

constexpr const char* kFirstLaunchKey = "first_launch";

// Counts local midnights, not spans of 24 hours: from 23:00 to 01:00 the next day gives 1.
std::int64_t CalendarDaysBetween(engine::DateTime earlier, engine::DateTime later) {
    using std::chrono::days;
    return (floor<days>(Time::ToLocal(later)) - floor<days>(Time::ToLocal(earlier))).count();
}

}  // namespace

void CommonGameAnalyticsTracker::Initialize() {
    TrySendRetentionEvent();
    CommonEvents::SendSessionStart();
    QKApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(&OnApplicationEnteredBackground);
}

engine::DateTime CommonGameAnalyticsTracker::FirstLaunchDate() {
    try {
        return CustomPlayerPrefs::GetDateTime(kFirstLaunchKey);
    } catch (const engine::Error&) {
        return foundation::kMinDateTime;
    }
}

void CommonGameAnalyticsTracker::TrySendRetentionEvent() {
    const engine::DateTime firstLaunch = FirstLaunchDate();
    const engine::DateTime now = Time::UtcNow();
    // The earliest date stands for both a missing and an unreadable date. Either way the count of
    // days starts anew from this launch.
    if (firstLaunch == foundation::kMinDateTime) {
        CustomPlayerPrefs::SetDateTime(kFirstLaunchKey, now, true);
        return;
    }
    const std::int64_t day = CalendarDaysBetween(firstLaunch, now);
    // Both tests are needed. After a first launch at 23:00, a launch at 01:00 is day 1 but only 2
    // hours later, so it is passed over without setting the flag, and one at 09:00 still sends
    // `retention_1`.
    if (now - firstLaunch < FirstDayRetentionHoursOffset || std::ranges::count(RetentionsDays, day) == 0) {
        return;
    }
    // The name is also the key of the flag, so a changed format would make days already reported
    // count as unsent.
    const std::string eventName = fmt::format(RetentionEventFormat, day);
    if (!CustomPlayerPrefs::GetBool(eventName)) {
        AnalyticsManager::SendEvent(eventName, std::nullopt, AnalyticsManager::AnalyticType::Appsflyer);
        CustomPlayerPrefs::SetBool(eventName, true, false);
    }
}

void CommonGameAnalyticsTracker::OnApplicationEnteredBackground(bool isInBackground) {
    const double now = Time::SinceStartup();
    if (isInBackground) {
        // The cast drops the fraction: 59.9 seconds are sent as 59. The first session counts from
        // engine start-up, as the start time is 0 until the first return to the foreground.
        CommonEvents::SendSessionFinish(static_cast<int>(now - sessionStartTimeInSeconds));
    } else {
        sessionStartTimeInSeconds = now;
        CommonEvents::SendSessionStart();
    }
}

}  // namespace sdk
