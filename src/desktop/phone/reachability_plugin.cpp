/*
 * Answers the game's polling with a status number and posts the same number to the callback that
 * the game registered last.
 */
#include "desktop/phone/reachability_plugin.h"

namespace desktop {

ReachabilityPlugin::ReachabilityPlugin(bool isOnline) : _isOnline(isOnline) {
    engine::JavaObject& java = DefineModule("QKNetworkReachability");
    java.Define("QKNetworkReachabilityInit", [this](Callback callback) { _onChanged = std::move(callback); });
    java.Define("QKNetworkReachabilityNetworkStatus", [this] { return Status(); });
}

// The flag must change first, because Status() reads it here, when the answer is posted, and not
// when it arrives.
void ReachabilityPlugin::SetOnline(bool isOnline) {
    _isOnline = isOnline;
    _onChanged.Post({Status()});
}

int ReachabilityPlugin::Status() const {
    constexpr int kNotReachable = 0;
    constexpr int kViaWiFi = 2;
    return _isOnline ? kViaWiFi : kNotReachable;
}

}  // namespace desktop
