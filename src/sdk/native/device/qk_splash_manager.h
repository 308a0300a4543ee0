#pragma once

#include <array>
#include <memory>

#include "engine/math/vector.h"
#include "sdk/native/device/qk_splash_settings.h"

namespace engine {
class Texture;
}

namespace sdk {

/// Picks the loader image that fits the screen best. An empty list of images is an `ArgumentOutOfRangeError`.
class QKSplashManager {
public:
    static constexpr std::string_view formatNameLoader = "loader_{0}x{1}";
    /// Screen sides by which other platforms pick images for some of their devices. Nothing here reads them.
    static constexpr std::array<int, 4> otherPlatformScreenSides{2689, 827, 750, 1624};

    struct SplashData {
        std::shared_ptr<engine::Texture> texture;
        bool needRotate = false;
        /// Pixels of the texture to one of the screen.
        float pixelsPerMeter = 0.0f;
        /// The size at which the image just covers the screen.
        engine::Vector2 newResolution{};
    };

    QKSplashManager() = delete;

    /// Loads the image from the streaming assets. The orientation makes no difference on this platform.
    static SplashData GetSplashData(bool isUseLandscapeOrientation);

    /// Of the images with the screen's shape the nearest in size, else the one nearest in shape. Sorts the list by
    /// that.
    static SplashInfo GetBestFitSplashScreen(engine::Vector2 screenSize, std::vector<SplashInfo>& infosArray);
    static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);
    /// Walks the list, and takes each image that is smaller, or larger, on both sides than the one before.
    static SplashInfo GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infosArray);
};

}  // namespace sdk
