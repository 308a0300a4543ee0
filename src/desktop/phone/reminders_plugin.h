#pragma once

#include "desktop/phone/plugin.h"

namespace desktop {

/// The local-notification package. It keeps the pending notifications and never shows one.
class RemindersPlugin final : public Plugin {
public:
    struct Notification {
        int id = 0;
        std::int64_t delayMilliseconds = 0;
        std::string title;
        std::string message;
    };

    RemindersPlugin();

    const std::vector<Notification>& Pending() const { return _pending; }

private:
    std::vector<Notification> _pending;
};

}  // namespace desktop
