/*
 * Records scheduled notifications in a list, where the key and the id together identify an entry.
 */
#include "desktop/phone/notification_plugin.h"

namespace desktop {

NotificationPlugin::NotificationPlugin() {
    using Text = const std::string&;
    engine::JavaObject& java = DefineModule("QKNotificationManager");
    java.Define("QKNotificationInit", [] {});
    java.Define("QKNotificationScheduleLocalNotification",
                [this](Text key, Text id, Text /*icon*/, Text /*viewIcon*/, Text /*viewBackground*/, Text title,
                       int /*titleColor*/, Text description, int /*descriptionColor*/, Text fireDate, int daysRepeat,
                       Text /*viewFactory*/) {
                    // Scheduling the same key and id again replaces the old entry, which also
                    // moves it to the end of the list. The same id under another key is left
                    // alone.
                    std::erase_if(_pending, [&](const Notification& old) { return old.key == key && old.id == id; });
                    _pending.push_back({key, id, title, description, fireDate, daysRepeat});
                });
    java.Define("QKNotificationCancelAllLocalNotificationWithKey", [this](Text key) {
        // One key may cover several ids, and all of them go.
        std::erase_if(_pending, [&](const Notification& pending) { return pending.key == key; });
    });
}

}  // namespace desktop
