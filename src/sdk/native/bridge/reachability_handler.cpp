/*
 * Holds the current network status, filled on first use, and raises an event when a report differs
 * from it.
 */
#include "sdk/native/bridge/reachability_handler.h"

#include <utility>

namespace sdk {

ReachabilityHandler& ReachabilityHandler::Instance() {
    static ReachabilityHandler instance;
    return instance;
}

ReachabilityHandler::ReachabilityHandler() {
    // The source is gone when the constructor ends, but its static setter keeps this handler's
    // lambda.
    const ReachabilityAndroid source([this](NetworkStatus status) { SetNetworkStatus(status); });
    networkStatus = source.GetNetworkStatus();
}

void ReachabilityHandler::SetNetworkStatus(NetworkStatus status) {
    // The new status is stored before the event is raised, so subscribers that query the handler
    // already see it.
    if (std::exchange(networkStatus, status) != status) {
        NetworkReachabilityStatusChanged.Raise(status);
    }
}

}  // namespace sdk
