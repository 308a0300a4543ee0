/*
 * Describes the loader images and the asset that lists them. SplashInfo measures an image by its
 * long and short sides, so 1080x1920 and 1920x1080 count as the same shape. QKSplashSettings
 * registers its fields by name and gives access to the stored lists.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "foundation/singletons/settings_asset_singleton.h"

namespace sdk {

/// One of the sizes in which the loader image is shipped.
struct SplashInfo {
    static void Describe(engine::TypeBuilder<SplashInfo>& type) {
        type.Field("splashName", &SplashInfo::splashName);
        type.Field("width", &SplashInfo::width);
        type.Field("height", &SplashInfo::height);
    }

    float LongSide() const { return static_cast<float>(std::max(width, height)); }
    float ShortSide() const { return static_cast<float>(std::min(width, height)); }
    /// Whatever the orientation.
    float AspectRatio() const {
        // 1080x1920 gives about 1.78. Infinity stands in for a division by zero, and no finite
        // screen ratio can match it.
        return ShortSide() != 0.0f ? LongSide() / ShortSide() : std::numeric_limits<float>::infinity();
    }

    std::string splashName;
    int width = 0;
    int height = 0;
};

/// The settings asset that lists the loader images.
class QKSplashSettings : public foundation::SettingsAssetSingleton<QKSplashSettings> {
public:
    static void Describe(engine::TypeBuilder<QKSplashSettings>& type) {
        type.Field("splashNames", &QKSplashSettings::splashNames);
        type.Field("additionalScreens", &QKSplashSettings::additionalScreens);
        type.Field("splashInfos", &QKSplashSettings::splashInfos);
    }

    const std::vector<std::string>& SplashNames() const { return splashNames; }
    // Taken by value and then moved, so a caller that passes a temporary pays for no copy of the
    // strings.
    void SetSplashNames(std::vector<std::string> names) { splashNames = std::move(names); }
    bool AdditionalScreens() const { return additionalScreens; }
    // The reference is mutable because the best-fit search sorts this very list; code that relies
    // on its order must allow for that.
    std::vector<SplashInfo>& SplashInfos() { return splashInfos; }
    void SetSplashInfos(std::vector<SplashInfo> infos) { splashInfos = std::move(infos); }

private:
    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    std::vector<SplashInfo> splashInfos;
};

}  // namespace sdk
