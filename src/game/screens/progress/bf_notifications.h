#pragma once

#include "engine/scene/component.h"

namespace game {

/// The studio's notification facade. Android needs no registration and has no settings page of its own.
class BFNotifications final : public engine::Component {
public:
    static void RegisterLocalNotifications() {}
    static void OpenNotificationsSettings() {}
    static bool NotificationsRegistered() { return true; }
    static bool ResetAppIconBadge();
};

}  // namespace game
