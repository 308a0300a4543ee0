#pragma once

#include <optional>
#include <string>

#include "engine/math/rect.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/component.h"

// What the studio ships with every game. Android has a counterpart only for the device facts.
namespace game {

class BFDeviceInfo final : public engine::Component {
public:
    static float screenScaleFactor() { return Plugin().CallStatic<float>("screenScaleFactor"); }
    static std::string systemVersion() { return Plugin().CallStatic<std::string>("systemVersion"); }
    static void OpenAppSettings() {}

private:
    static engine::JavaClass Plugin() { return engine::JavaClass("com.brightfold.deviceinfo.BFDeviceInfo"); }
};

struct BFNativeReviewRequest {
    static bool RequestReview() { return false; }
};

struct BFSavesCatcher {
    static std::optional<std::string> GetSaves() { return std::nullopt; }
};

struct BFScreenSafeArea {
    /// In fractions of the screen.
    static engine::Rect GetScreenSafeRect() { return {{0.0f, 0.0f}, {1.0f, 1.0f}}; }
};

}  // namespace game
