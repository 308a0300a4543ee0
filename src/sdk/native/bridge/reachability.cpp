/*
 * Links the Java reachability plug-in to the status setter held by the base class, turning its
 * integers into NetworkStatus.
 */
#include "sdk/native/bridge/reachability.h"

#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<ReachabilityAndroid>;

}  // namespace

ReachabilityAndroid::ReachabilityAndroid(StatusSetter setter) : Reachability(std::move(setter)) {
    // Must precede the first call, which fixes the Java class. The base has already stored the
    // setter, so a report arriving during the init call finds it.
    Plugin::RegisterClassName(ClassName);
    Plugin::CallStatic(MethodInit, {QKAndroidJavaCallback::ProxyCallback(&NetworkReachabilityChanged)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    return static_cast<NetworkStatus>(Plugin::CallStatic<int>(MethodGetNetworkStatus));
}

void ReachabilityAndroid::NetworkReachabilityChanged(int networkStatus) {
    networkStatusSetter(static_cast<NetworkStatus>(networkStatus));
}

}  // namespace sdk
