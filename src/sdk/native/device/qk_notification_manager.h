/*
 * Declares static entry points for scheduling and cancelling local notifications, and the
 * appearance values behind them. Init fills the private fields and scheduling reads them, so Init
 * has to run first for the configured look to apply; cancelling uses none of them.
 */
#pragma once

#include "sdk/native/device/notification_data.h"

namespace sdk {

/// The facade of the publisher's local-notification plug-in.
class QKNotificationManager {
public:
    // These strings select the Java methods by name, so a rename has to be made on both sides.
    static constexpr const char* MethodInit = "QKNotificationInit";
    static constexpr const char* MethodScheduleLocalNotification = "QKNotificationScheduleLocalNotification";
    static constexpr const char* MethodCancelAllLocalNotificationWithKey =
        "QKNotificationCancelAllLocalNotificationWithKey";

    QKNotificationManager() = delete;

    /// Takes the look of all later notifications from `QKNotificationSettings`.
    static void Init();

    static void ScheduleLocalNotification(const NotificationData& data);
    static void ScheduleLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                          const std::string& title, const std::string& description,
                                          engine::DateTime fireDate, int daysRepeat);
    static void CancelAllLocalNotification(const std::string& notificationKey);

private:
    // Empty before Init, and also after it when the settings have no such texture.
    static inline std::optional<std::string> notificationIconTextureName;
    static inline std::optional<std::string> viewIconTextureName;
    static inline std::optional<std::string> viewBackgroundTextureName;
    // Until Init runs this is 0, which as ARGB is a fully transparent black.
    static inline int titleColor = 0;
    static inline int descriptionColor = 0;
};

}  // namespace sdk
