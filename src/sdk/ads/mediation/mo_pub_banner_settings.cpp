/*
 * Registers the banner settings and their two enums with the engine's reflection, giving each
 * value and field a text name.
 */
#include "sdk/ads/mediation/mo_pub_banner_settings.h"

namespace sdk {

void DescribeEnum(engine::TypeBuilder<MoPubBannerSettings::MoPubBannerSizeType>& type) {
    using enum MoPubBannerSettings::MoPubBannerSizeType;
    // Each text repeats its enumerator's spelling exactly, BaneerType_Custom included, but nothing
    // ties the two: renaming an enumerator leaves its text as it was, and a new one has no name
    // until it is added here.
    type.Values({
        {"BannerType_320x50", BannerType_320x50},
        {"BannerType_300x250", BannerType_300x250},
        {"BannerType_728x90", BannerType_728x90},
        {"BannerType_160x600", BannerType_160x600},
        {"BaneerType_Custom", BaneerType_Custom},
    });
}

void DescribeEnum(engine::TypeBuilder<MoPubBannerSettings::MoPubBannerPosition>& type) {
    using enum MoPubBannerSettings::MoPubBannerPosition;
    type.Values({{"Top", Top},
                 {"Bottom", Bottom},
                 {"TopLeft", TopLeft},
                 {"TopRight", TopRight},
                 {"BottomLeft", BottomLeft},
                 {"BottomRight", BottomRight}});
}

void MoPubBannerSettings::Describe(engine::TypeBuilder<MoPubBannerSettings>& type) {
    // The pointer to member gives the reflection the field's type as well, so only the text has to
    // be kept in step by hand.
    type.Field("isNeedUseSafeArea", &MoPubBannerSettings::isNeedUseSafeArea);
    type.Field("sizeType", &MoPubBannerSettings::sizeType);
    type.Field("position", &MoPubBannerSettings::position);
    type.Field("customBannerSize", &MoPubBannerSettings::customBannerSize);
}

}  // namespace sdk
