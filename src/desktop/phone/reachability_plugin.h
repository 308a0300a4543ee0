#pragma once

#include "desktop/phone/plugin.h"

namespace desktop {

/// Knows whether the phone is online, and tells the game when that changes.
class ReachabilityPlugin final : public Plugin {
public:
    explicit ReachabilityPlugin(bool isOnline);

    bool IsOnline() const { return _isOnline; }
    void SetOnline(bool isOnline);

private:
    int Status() const;

    bool _isOnline;
    Callback _onChanged;
};

}  // namespace desktop
