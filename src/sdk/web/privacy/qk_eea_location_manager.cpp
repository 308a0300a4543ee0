#include "sdk/web/privacy/qk_eea_location_manager.h"

#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {

using EeaPlugin = QKAndroidJavaSingletone<QKEeaLocationManager>;

void QKEeaLocationManager::RequestIsEeaLocation(QKEeaLocationNativeDelegateStatus callback) {
    requestCallbacks.push_back(std::move(callback));
    if (std::exchange(isRequestAvailable, false)) {
        EeaPlugin::CallStatic(METHOD_REQUEST_LOCATION, {QKPrivacySettings::PublisherId(),
                                                        QKPrivacySettings::MaxSecondsBeforeEeaLocationResponse(),
                                                        QKAndroidJavaCallback::ProxyCallback(&LocationReceived)});
    }
}

bool QKEeaLocationManager::IsLocationInEeaOrUnknown() {
    return EeaPlugin::CallStatic<bool>(METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN);
}

bool QKEeaLocationManager::IsLocationReceived() {
    return EeaPlugin::CallStatic<bool>(METHOD_IS_LOCATION_RECEIVED);
}

void QKEeaLocationManager::LocationReceived(bool result) {
    // By index and by copy, because a callback that asks again joins this very list.
    for (std::size_t i = 0; i < requestCallbacks.size(); ++i) {
        if (const auto callback = requestCallbacks[i]) {
            callback(result);
        }
    }
    requestCallbacks.clear();
    isRequestAvailable = true;
}

}  // namespace sdk
