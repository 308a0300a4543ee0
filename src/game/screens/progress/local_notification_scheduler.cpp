/*
 * Schedules and cancels Android notifications through static methods of a Java class. A text id
 * becomes a number by `StableHash`, and a fire date becomes a delay from now.
 */
#include "game/screens/progress/local_notification_scheduler.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"

namespace game {
namespace {

constexpr const char* kPackageClass = "com.brightfold.reminders.Reminders";
/// Half green, as ARGB.
constexpr auto kIconColor = static_cast<int>(0xFF008000);

/// The same on every platform and in every run, as `std::hash` is not.
int StableHash(std::string_view text) {
    // Unsigned, so that overflow wraps instead of being undefined; "ab" gives 97 * 31 + 98 = 3105.
    std::uint32_t hash = 0;
    for (const char character : text) {
        // Without the cast a byte above 127 would count as negative where char is signed.
        hash = hash * 31 + static_cast<unsigned char>(character);
    }
    return static_cast<int>(hash);
}

}  // namespace

void LocalNotificationScheduler::ScheduleNotification(std::string_view notificationId, std::string_view alertBody,
                                                      engine::DateTime fireDate) {
    // Both sides have to be local time, or the offset from UTC would end up in the delay. A past
    // date gives a negative delay.
    const auto delay = fireDate - engine::Time::ToLocal(engine::Time::UtcNow());
    const std::int64_t milliseconds = std::chrono::round<std::chrono::milliseconds>(delay).count();
    engine::JavaClass(kPackageClass)
        .CallStatic("PostNotification",
                    {StableHash(notificationId), milliseconds, engine::Device::ProductName(), alertBody, "Ticker",
                     /*sound=*/true, /*vibrate=*/true, /*light=*/true, "Message", kIconColor, /*largeIcon=*/""});
}

void LocalNotificationScheduler::CancelAllnotifications() {
    engine::JavaClass(kPackageClass).CallStatic("CancelAllNotifications");
}

}  // namespace game
