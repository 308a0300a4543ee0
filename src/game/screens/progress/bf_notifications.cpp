/*
 * Clears the badge on the app icon by handing the current Android activity to a static method of
 * the Java notification class.
 */
#include "game/screens/progress/bf_notifications.h"

#include "engine/platform/java_bridge.h"

namespace game {

bool BFNotifications::ResetAppIconBadge() {
    const auto activity =
        engine::JavaClass("com.qklibset.QKActivity.QKActivity").GetStatic<engine::JavaRef>("currentActivity");
    return engine::JavaClass("com.brightfold.notifications.BFNotifications")
        .CallStatic<bool>("clearAppIconBadge", {activity});
}

}  // namespace game
