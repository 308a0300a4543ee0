/*
 * Stores the look of notifications as a settings asset of three textures and two colours. Describe
 * ties each registered name to a private field, and the getters give the values out in the form
 * the notification code needs.
 */
#pragma once

#include "engine/render/texture.h"
#include "foundation/singletons/settings_asset_singleton.h"

namespace sdk {

/// The settings asset that says how notifications look. Each texture may be null.
class QKNotificationSettings : public foundation::SettingsAssetSingleton<QKNotificationSettings> {
public:
    static void Describe(engine::TypeBuilder<QKNotificationSettings>& type) {
        // The string is the field's registered name and is separate from the C++ member, so
        // renaming the member does not require changing it.
        type.Field("notificationIconTexture", &QKNotificationSettings::notificationIconTexture);
        type.Field("viewIconTexture", &QKNotificationSettings::viewIconTexture);
        type.Field("viewBackgroundTexture", &QKNotificationSettings::viewBackgroundTexture);
        type.Field("titleColor", &QKNotificationSettings::titleColor);
        type.Field("descriptionColor", &QKNotificationSettings::descriptionColor);
    }

    // The pointer is borrowed: the shared pointer in this object keeps ownership, so callers must
    // not delete it.
    const engine::Texture* NotificationIconTexture() const { return notificationIconTexture.get(); }
    const engine::Texture* ViewIconTexture() const { return viewIconTexture.get(); }
    const engine::Texture* ViewBackgroundTexture() const { return viewBackgroundTexture.get(); }
    // Converted from the stored engine::Color on each call, so nothing cached here can go stale.
    engine::Pixel TitleColor() const { return engine::ToPixel(titleColor); }
    engine::Pixel DescriptionColor() const { return engine::ToPixel(descriptionColor); }

private:
    std::shared_ptr<engine::Texture> notificationIconTexture;
    std::shared_ptr<engine::Texture> viewIconTexture;
    std::shared_ptr<engine::Texture> viewBackgroundTexture;
    engine::Color titleColor = engine::kBlack;
    engine::Color descriptionColor = engine::kBlack;
};

}  // namespace sdk
