/*
 * Sends local notifications to the Java plug-in through static calls. Init reads the settings
 * asset and caches texture names and packed colours in static fields, and each later schedule call
 * sends those cached values beside the notification's own data. A notification scheduled before
 * Init therefore goes out with no texture names and with both colours at 0.
 */
#include "sdk/native/device/qk_notification_manager.h"

#include "sdk/native/bridge/qk_android_java_singletone.h"
#include "sdk/native/device/qk_notification_settings.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<QKNotificationManager>;

// No texture gives an empty optional, which stays distinct from a texture whose name is an empty
// string.
std::optional<std::string> TextureName(const engine::Texture* texture) {
    return texture != nullptr ? std::optional(texture->Name()) : std::nullopt;
}

// Packs the channels as 0xAARRGGBB: alpha 255, red 255, green 128 and blue 0 give 0xFFFF8000.
int ToArgb(engine::Pixel color) {
    return color.a << 24 | color.r << 16 | color.g << 8 | color.b;
}

}  // namespace

void QKNotificationManager::Init() {
    const QKNotificationSettings& settings = QKNotificationSettings::Instance();
    notificationIconTextureName = TextureName(settings.NotificationIconTexture());
    viewIconTextureName = TextureName(settings.ViewIconTexture());
    viewBackgroundTextureName = TextureName(settings.ViewBackgroundTexture());
    titleColor = ToArgb(settings.TitleColor());
    descriptionColor = ToArgb(settings.DescriptionColor());
    Plugin::CallStatic(MethodInit);
}

void QKNotificationManager::ScheduleLocalNotification(const NotificationData& data) {
    // The values travel as a plain list, so their order has to match the parameters of the Java
    // method.
    Plugin::CallStatic(MethodScheduleLocalNotification,
                       {data.Key, data.Id, notificationIconTextureName, viewIconTextureName, viewBackgroundTextureName,
                        data.Title, titleColor, data.Description, descriptionColor,
                        foundation::ToGeneralText(data.FireDate), data.DaysRepeat, data.CustomViewFactoryClassName});
}

void QKNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId, const std::string& title,
                                                      const std::string& description, engine::DateTime fireDate,
                                                      int daysRepeat) {
    // CustomViewFactoryClassName is not set here, so it keeps the default that NotificationData
    // gives it.
    ScheduleLocalNotification({
        .Key = notificationKey,
        .Id = notificationId,
        .Title = title,
        .Description = description,
        .FireDate = fireDate,
        .DaysRepeat = daysRepeat,
    });
}

void QKNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    Plugin::CallStatic(MethodCancelAllLocalNotificationWithKey, {notificationKey});
}

}  // namespace sdk
