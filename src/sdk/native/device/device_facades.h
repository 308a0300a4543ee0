#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/core/event.h"

namespace engine {
class Texture;
}

// Device features that have a native side only on other platforms. Here each is a fixed answer or a pass-through, so
// that code which is shared with those platforms needs no conditions.
namespace sdk {

struct QKRatePopupManager {
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

struct QKSwipeHandlerManager {
    static void Update() {}
    static std::string PopHistory() { return {}; }
};

struct QKSystemSharingManager {
    static void Share(const std::string& /*text*/, const std::string& /*imagePath*/, const std::string& /*url*/) {}
    static void Share(const std::string& text, const engine::Texture& imageTexture, const std::string& url);
    static void Share(const std::string& /*text*/, std::span<const std::byte> /*imageBytes*/, int /*widthImage*/,
                      int /*heightImage*/, const std::string& /*url*/) {}
};

class QKMemoryWarningManager {
public:
    using QKMemoryManagerDelegate = void (*)();

    static void Initialize() { initialized = true; }
    static void RegisterMemoryWarning(engine::Delegate<void()> callback);
    static void UnregisterMemoryWarning(const engine::Delegate<void()>& callback);
    /// The native side's report.
    static void MemoryWarningCallback() { OnMemoryWarning.Raise(); }

private:
    static inline engine::Event<> OnMemoryWarning;
    static inline bool initialized = false;
};

struct QKApplicationVersionComparator {
    static bool IsCurrentGameVersionLatest();
};

struct QKApplicationWebViewController {
    /// In the browser, which shows a title of its own.
    static void ShowUrlInApplication(const std::string& url, const std::string& title);
};

struct QKCountryCodeRegister {
    static std::string LocalPlayerCountryCode() { return "BY"; }
};

}  // namespace sdk
