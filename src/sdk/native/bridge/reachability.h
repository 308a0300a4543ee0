/*
 * Defines a source of the network status and its Android form, which can be asked directly and
 * also reports changes through a setter shared by all sources.
 */
#pragma once

#include <functional>

namespace sdk {

// The order matters: the plug-in's integers are cast straight to these values, so 0 is
// NotReachable and 2 is ReachableViaWiFi.
enum class NetworkStatus { NotReachable, ReachableViaWwan, ReachableViaWiFi };

/// A source of the network status. The one made last reports the changes.
class Reachability {
public:
    using StatusSetter = std::function<void(NetworkStatus)>;

    explicit Reachability(StatusSetter setter) { networkStatusSetter = std::move(setter); }
    virtual ~Reachability() = default;

    virtual NetworkStatus GetNetworkStatus() const = 0;

protected:
    // Static because the plug-in's callback is a function without an object. Reports thus go on
    // after the source itself is destroyed, and whatever the setter captures must live as long.
    static inline StatusSetter networkStatusSetter;
};

/// The native reachability plug-in.
class ReachabilityAndroid final : public Reachability {
public:
    static constexpr const char* ClassName = "QKNetworkReachability";
    static constexpr const char* MethodInit = "QKNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "QKNetworkReachabilityNetworkStatus";

    explicit ReachabilityAndroid(StatusSetter setter);

    NetworkStatus GetNetworkStatus() const override;

private:
    static void NetworkReachabilityChanged(int networkStatus);
};

}  // namespace sdk
