/*
 * Chooses the loader image for the current screen, loads it and works out the scale at which it
 * covers the screen. GetSplashData takes the list from QKSplashSettings, has
 * GetBestFitSplashScreen sort and search it, builds a file path from the winner's size, and
 * derives the scale from the texture that was loaded. The sort works on the settings' own list,
 * which keeps the new order afterwards.
 */
#include "sdk/native/device/qk_splash_manager.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/screen.h"
#include "foundation/assets/path_utils.h"
#include "foundation/assets/texture_manager.h"

namespace sdk {
namespace {

/// Equal but for rounding, relative to their size; two zeros count as equal.
bool IsSameRatio(float a, float b) {
    // The tolerance grows with the values: around a ratio of 2.0 the two may differ by just under
    // 0.000002.
    constexpr float kTolerance = 1e-6f;
    // Without this floor two zeros would fail the strict comparison, as 0 < 0 is false.
    constexpr float kFloor = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(kTolerance * std::max(std::abs(a), std::abs(b)), kFloor);
}

// Calling front() on an empty vector is undefined behaviour, so an empty list becomes an exception
// first.
const SplashInfo& First(const std::vector<SplashInfo>& infos) {
    if (infos.empty()) {
        throw engine::ArgumentOutOfRangeError("infosArray");
    }
    return infos.front();
}

/// Images of the same shape keep their order.
void SortByShape(std::vector<SplashInfo>& infos, float screenAspect) {
    // A multimap keeps images whose distances are equal, where a map would drop all but one of
    // them.
    std::multimap<float, SplashInfo> sorted;
    for (const SplashInfo& info : infos) {
        sorted.emplace(QKSplashManager::CompareAspectRatio(screenAspect, info), info);
    }
    // The multimap holds one entry per image, so this overwrites the whole vector without resizing
    // it.
    std::ranges::transform(sorted, infos.begin(), [](const auto& entry) { return entry.second; });
}

std::string ImagePath(const SplashInfo& info) {
    using namespace foundation::PathUtils;
    const std::string folder = AppendPathComponent(AppendPathComponent(GetDataRoot(), "Textures"), "Loader");
    // The file is found by size and not by splashName: 1080 by 1920 gives loader_1080x1920.
    const std::string name = fmt::format(QKSplashManager::formatNameLoader, info.width, info.height);
    return AppendPathExtension(AppendPathComponent(AppendWwwFilePrefix(folder), name), PNG_EXTENSION);
}

}  // namespace

QKSplashManager::SplashData QKSplashManager::GetSplashData(bool /*isUseLandscapeOrientation*/) {
    const engine::Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    // The height goes first here, but the search looks only at the longer and the shorter side, so
    // the order shows only in its log line.
    const SplashInfo best = GetBestFitSplashScreen({screen.y, screen.x}, QKSplashSettings::Instance().SplashInfos());
    const auto texture = foundation::TextureManager::LoadTexture(ImagePath(best), /*doMipMaps=*/false);

    // Fit the width first, and the height when the image would then fall short of the screen.
    const engine::Vector2 size(texture->Width(), texture->Height());
    float pixelsPerMeter = size.x / screen.x;
    // A 1080x1920 image on a 1080x2400 screen starts at scale 1 and is only 1920 high, so the
    // scale becomes 1920 / 2400 = 0.8 and the new size 1350x2400. The surplus width hangs over the
    // sides.
    if (size.y / pixelsPerMeter < screen.y) {
        pixelsPerMeter = pixelsPerMeter * (size.y / pixelsPerMeter) / screen.y;
    }
    return {.texture = texture, .pixelsPerMeter = pixelsPerMeter, .newResolution = size / pixelsPerMeter};
}

SplashInfo QKSplashManager::GetBestFitSplashScreen(engine::Vector2 screenSize, std::vector<SplashInfo>& infosArray) {
    const float maxSide = std::max(screenSize.x, screenSize.y);
    const float minSide = std::min(screenSize.x, screenSize.y);
    const float screenAspect = maxSide / minSide;
    SortByShape(infosArray, screenAspect);

    // After the sort the first image is the nearest in shape, and it stands as the answer when no
    // image passes the ratio test below.
    SplashInfo best = First(infosArray);
    float bestDiff = std::numeric_limits<float>::infinity();
    for (const SplashInfo& info : infosArray) {
        // On a 1920x1080 screen both 1280x720 and 2560x1440 differ by 640 + 360 = 1000; the strict
        // comparison below then keeps whichever comes first in the list.
        const float diff = std::abs(maxSide - info.LongSide()) + std::abs(minSide - info.ShortSide());
        if (IsSameRatio(info.AspectRatio(), screenAspect) && diff < bestDiff) {
            best = info;
            bestDiff = diff;
        }
    }
    foundation::CustomDebug::LogFormat("Loaded splash: {} : ({:.1f}, {:.1f})", best.splashName, screenSize.x,
                                       screenSize.y);
    return best;
}

float QKSplashManager::CompareAspectRatio(float screenAspectRation, const SplashInfo& info) {
    // An image with a zero side has an infinite ratio, so for a finite screen ratio it sorts to
    // the end.
    return std::abs(screenAspectRation - info.AspectRatio());
}

SplashInfo QKSplashManager::GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infosArray) {
    const auto isSmaller = [](const SplashInfo& a, const SplashInfo& b) {
        // Both sides must be smaller. Between 100x300 and 200x200 neither counts as smaller, so
        // the earlier pick stays and the result can depend on the order of the list.
        return a.width < b.width && a.height < b.height;
    };
    SplashInfo pick = First(infosArray);
    for (const SplashInfo& info : infosArray) {
        if (isGetMin ? isSmaller(info, pick) : isSmaller(pick, info)) {
            pick = info;
        }
    }
    return pick;
}

}  // namespace sdk
