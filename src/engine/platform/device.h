#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct AdvertisingIdentifier {
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
};

/// By default, a middling phone that is worked with a mouse.
struct DeviceHardware {
    int processorMhz = 2000;
    int processorCount = 8;
    int memoryMb = 4096;
    bool isHandheld = false;
};

/// What the host's phone does for the engine. The base is a bare device: online, nameless and without a browser.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual NetworkReachability Reachability() const { return NetworkReachability::ViaLocalAreaNetwork; }
    virtual AdvertisingIdentifier AdvertisingId() const { return {}; }
    virtual std::string UniqueIdentifier() const { return {}; }
    virtual DeviceHardware Hardware() const { return {}; }
    virtual std::string TrustedCaFile() const { return {}; }
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void Vibrate() {}
};

/// The phone's services, as the game sees them.
class Device final : public Service<Device> {
public:
    Device() = default;

    static NetworkReachability InternetReachability() { return Backend().Reachability(); }
    static bool IsOnline() { return InternetReachability() != NetworkReachability::NotReachable; }
    /// Answers at the start of the next frame.
    static void RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> onAnswer);
    static std::string UniqueIdentifier() { return Backend().UniqueIdentifier(); }
    static DeviceHardware Hardware() { return Backend().Hardware(); }
    static const std::string& ProductName();
    /// A certificate authority to trust in place of the system's; empty for none.
    static std::string TrustedCaFile() { return Backend().TrustedCaFile(); }
    static void OpenUrl(const std::string& url) { Backend().OpenUrl(url); }
    /// The device's default vibration.
    static void Vibrate() { Backend().Vibrate(); }

    /// The switch of the engine's own analytics.
    static bool IsAnalyticsEnabled() { return Current()._isAnalyticsEnabled; }
    static void SetAnalyticsEnabled(bool isEnabled) { Current()._isAnalyticsEnabled = isEnabled; }

    /// Null goes back to the bare device.
    void SetBackend(DeviceBackend* backend) { _backend = backend != nullptr ? backend : &_bareDevice; }

private:
    static DeviceBackend& Backend() { return *Current()._backend; }

    DeviceBackend _bareDevice;
    DeviceBackend* _backend = &_bareDevice;
    bool _isAnalyticsEnabled = true;
};

}  // namespace engine
