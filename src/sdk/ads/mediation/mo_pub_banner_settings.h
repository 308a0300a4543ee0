/*
 * Holds the banner's size, position and safe-area choice, which QKMoPubManager::Initialize passes
 * to the plug-in as whole numbers.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace sdk {

struct MoPubBannerSettings {
    // The plug-in receives the number, from 0 for BannerType_320x50 to 4 for BaneerType_Custom, so
    // the order must stay.
    enum class MoPubBannerSizeType {
        BannerType_320x50,
        BannerType_300x250,
        BannerType_728x90,
        BannerType_160x600,
        BaneerType_Custom,
    };
    enum class MoPubBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(engine::TypeBuilder<MoPubBannerSettings>& type);
    friend void DescribeEnum(engine::TypeBuilder<MoPubBannerSizeType>& type);
    friend void DescribeEnum(engine::TypeBuilder<MoPubBannerPosition>& type);

    bool isNeedUseSafeArea = true;
    MoPubBannerSizeType sizeType = MoPubBannerSizeType::BannerType_320x50;
    MoPubBannerPosition position = MoPubBannerPosition::Top;
    // Sent whatever sizeType is, with fractions cut off: 320.7 goes out as 320.
    engine::Vector2 customBannerSize{};
};

}  // namespace sdk
