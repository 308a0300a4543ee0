/*
 * Stands in for the reminders class by appending posted notifications to a list, which the game
 * can empty.
 */
#include "desktop/phone/reminders_plugin.h"

#include "engine/platform/java_bridge.h"

namespace desktop {

RemindersPlugin::RemindersPlugin() {
    engine::JavaObject& java = engine::JavaBridge::Current().DefineClass("com.brightfold.reminders.Reminders");
    java.Define("PostNotification",
                [this](int id, std::int64_t delayMilliseconds, std::string title, std::string message,
                       const std::string& /*ticker*/, bool /*sound*/, bool /*vibrate*/, bool /*light*/,
                       const std::string& /*smallIcon*/, int /*smallIconColor*/, const std::string& /*largeIcon*/) {
                    // Entries stay in posting order with their delay as given; nothing counts it
                    // down, and a repeated id adds another entry.
                    _pending.push_back({id, delayMilliseconds, std::move(title), std::move(message)});
                });
    java.Define("CancelAllNotifications", [this] { _pending.clear(); });
}

}  // namespace desktop
