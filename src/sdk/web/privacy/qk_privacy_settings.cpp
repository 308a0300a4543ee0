/*
 * Binds the fields of the privacy settings to the names that the engine's type description knows
 * them by, and chooses between development and production values. One check of the build kind
 * decides both the secret key and the server address, so the two belong to the same side. The key
 * comes from the settings asset, the address from the engine's service addresses.
 */
#include "sdk/web/privacy/qk_privacy_settings.h"

#include "engine/application/application.h"
#include "engine/platform/service_addresses.h"
#include "foundation/build/android_setting_utils.h"

namespace sdk {

void QKPrivacySettings::Describe(engine::TypeBuilder<QKPrivacySettings>& type) {
    using Self = QKPrivacySettings;
    // The ranges below are in seconds: 24 * 3600 = 86400, a day, for the resend pause, and one
    // hour for the wait for a location.
    constexpr double kHour = 3600.0;
    type.Field("ConsentApiClassesNames", &Self::ConsentApiClassesNames);
    type.Field("appID", &Self::appID);
    type.Field("developmentSecretKey", &Self::developmentSecretKey);
    type.Field("productionSecretKey", &Self::productionSecretKey);
    type.Field("termsOfUseUri", &Self::termsOfUseUri);
    // Less would post again at every frame while the server fails.
    type.Field("secondsForSendDataOnServer", &Self::secondsForSendDataOnServer).Range(1, 24 * kHour);
    type.Field("publisherID", &Self::publisherID);
    type.Field("maxSecondsBeforeEeaLocationResponse", &Self::maxSecondsBeforeEeaLocationResponse).Range(0, kHour);
    // Has no range, unlike the two times above: its default is -1, which a lower bound of 0 would
    // shut out.
    type.Field("additionalDelayBeforeFirstGDPRPopup", &Self::additionalDelayBeforeFirstGDPRPopup);
    type.Field("androidSettings", &Self::androidSettings);
    type.Field("consentApiClassesNamesIncludingAssemblies", &Self::consentApiClassesNamesIncludingAssemblies);
}

bool QKPrivacySettings::IsDebugBuild() {
    return engine::Application::IsDevelopmentBuild();
}

const std::string& QKPrivacySettings::SecretKey() {
    // Refers to the field inside the shared instance, so a caller that keeps it sees later changes
    // to the asset.
    return IsDebugBuild() ? Instance().developmentSecretKey : Instance().productionSecretKey;
}

const std::string& QKPrivacySettings::ServerUri() {
    const engine::ServiceAddresses& addresses = engine::ServiceAddresses::Get();
    return IsDebugBuild() ? addresses.userStorageDevelopment : addresses.userStorageProduction;
}

std::vector<std::string> QKPrivacySettings::DependenciesGradleElements() {
    return foundation::AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}

std::vector<std::string> QKPrivacySettings::RepositoriesGradleElements() {
    return foundation::AndroidSettingUtils::SplitString(REPOSITORIES_GRADLE_ELEMENTS);
}

}  // namespace sdk
