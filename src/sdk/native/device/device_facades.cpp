/*
 * Implements the device features that need more than a fixed answer, by passing them to the
 * engine, the activity or a local event.
 */
#include "sdk/native/device/device_facades.h"

#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "sdk/native/bridge/qk_activity.h"

namespace sdk {

void QKSystemSharingManager::Share(const std::string& text, const engine::Texture& imageTexture,
                                   const std::string& url) {
    constexpr int kBestQuality = 100;
    const std::string jpeg = imageTexture.ReadPixels().EncodeJpeg(kBestQuality);
    // The span only views the local string, so the bytes are valid no longer than this call.
    Share(text, std::as_bytes(std::span(jpeg)), imageTexture.Width(), imageTexture.Height(), url);
}

void QKMemoryWarningManager::RegisterMemoryWarning(engine::Delegate<void()> callback) {
    // Merely sets a flag, so repeating it with each registration does no harm.
    Initialize();
    OnMemoryWarning.Subscribe(std::move(callback));
}

void QKMemoryWarningManager::UnregisterMemoryWarning(const engine::Delegate<void()>& callback) {
    Initialize();
    OnMemoryWarning.Unsubscribe(callback);
}

// Asks the Java activity on each call and inverts its answer; an error thrown there reaches the
// caller.
bool QKApplicationVersionComparator::IsCurrentGameVersionLatest() {
    return !QKActivity::IsNeedUpdate();
}

void QKApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string& /*title*/) {
    engine::Device::OpenUrl(url);
}

}  // namespace sdk
