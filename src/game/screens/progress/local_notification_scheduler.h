#pragma once

#include <string_view>

#include "engine/core/clock.h"

namespace game {

/// The adapter to the phone's local-notification package. Android asks the player for no permission.
class LocalNotificationScheduler {
public:
    static constexpr std::string_view kNotificationKey = "Notif";
    static constexpr std::string_view kiconFileName = "";

    LocalNotificationScheduler() = delete;

    static void RegisterForNotifications() {}
    static bool NotificationsEnabled() { return true; }
    /// `fireDate` is local time.
    static void ScheduleNotification(std::string_view notificationId, std::string_view alertBody,
                                     engine::DateTime fireDate);
    static void CancelAllnotifications();
};

}  // namespace game
