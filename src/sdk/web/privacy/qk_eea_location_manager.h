#pragma once

#include <functional>
#include <vector>

namespace sdk {

/// Asks the plug-in whether the device is in the European Economic Area, where consent must be asked for.
class QKEeaLocationManager {
public:
    using QKEeaLocationNativeDelegateStatus = std::function<void(bool isInEea)>;

    static constexpr const char* METHOD_REQUEST_LOCATION = "QKEEALocationManagerRequestLocation";
    static constexpr const char* METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN = "QKEEALocationManagerIsLocationInEEAOrUknown";
    static constexpr const char* METHOD_IS_LOCATION_RECEIVED = "QKEEALocationManagerIsLocationReceived";

    QKEeaLocationManager() = delete;

    /// Requests made while one is under way share its answer. The callback may be empty.
    static void RequestIsEeaLocation(QKEeaLocationNativeDelegateStatus callback);
    static bool IsLocationInEeaOrUnknown();
    static bool IsLocationReceived();

private:
    static void LocationReceived(bool result);

    static inline std::vector<QKEeaLocationNativeDelegateStatus> requestCallbacks;
    static inline bool isRequestAvailable = true;
};

}  // namespace sdk
