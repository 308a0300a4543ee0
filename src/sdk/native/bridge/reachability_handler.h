#pragma once

#include "engine/core/event.h"
#include "sdk/native/bridge/reachability.h"

namespace sdk {

/// The network status as the plug-in last reported it, from the first use to the end of the process.
class ReachabilityHandler {
public:
    static ReachabilityHandler& Instance();

    NetworkStatus GetNetworkStatus() const { return networkStatus; }
    bool IsReachable() const { return networkStatus != NetworkStatus::NotReachable; }
    void SetNetworkStatus(NetworkStatus status);

    /// Raised only on a change, and not for the first status.
    engine::Event<NetworkStatus> NetworkReachabilityStatusChanged;

private:
    ReachabilityHandler();

    NetworkStatus networkStatus = NetworkStatus::NotReachable;
};

}  // namespace sdk
