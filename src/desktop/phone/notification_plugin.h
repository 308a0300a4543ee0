#pragma once

#include "desktop/phone/plugin.h"

namespace desktop {

/// The publisher's local-notification plug-in. It keeps what is scheduled and never shows it.
class NotificationPlugin final : public Plugin {
public:
    struct Notification {
        std::string key;
        std::string id;
        std::string title;
        std::string description;
        std::string fireDate;
        int daysRepeat = 0;
    };

    NotificationPlugin();

    const std::vector<Notification>& Pending() const { return _pending; }

private:
    std::vector<Notification> _pending;
};

}  // namespace desktop
