/*
 * Fixes what each ad network is (its flag, ad modules and configuration class names) and turns its
 * settings into the text parameters that class receives. The constructors hand the fixed part to
 * the base class, where IsAdapterSupported tests the modules. The Describe functions expose the
 * editable fields to the reflection. AdapterDictionaryInfo reads through the accessors rather than
 * the fields, so keys from an A/B test reach the parameters; it therefore has to run after
 * AbTestKeysData is set.
 */
#include "sdk/ads/mediation/network_adapters.h"

#include <fmt/ranges.h>

namespace sdk {
namespace {

// 1 | 2 gives 3, so a network limited to this shares no bit with Banner, which is 4.
constexpr MoPubModule kFullScreen = MoPubModule::RewardedVideo | MoPubModule::Interstitial;
// 3 | 4 gives 7, which shares a bit with each module.
constexpr MoPubModule kAllModules = kFullScreen | MoPubModule::Banner;

}  // namespace

// The Android class name later becomes the key of this network's entry in the JSON that
// QKMoPubManager sends, so it must match the Java class exactly.
AdColonyMoPubAdapter::AdColonyMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::AdColony, kAllModules, "com.mopub.mobileads.AdColonyAdapterConfiguration",
                    "AdColonyAdapterConfiguration"}) {}

void AdColonyMoPubAdapter::Describe(engine::TypeBuilder<AdColonyMoPubAdapter>& type) {
    // Names the base class to the reflection; the fields below are private, which a static member
    // may still reach.
    type.Base<MoPubAdapter>();
    type.Field("appId", &AdColonyMoPubAdapter::appId);
    type.Field("allZoneIds", &AdColonyMoPubAdapter::allZoneIds);
}

// Parameters hold only text, so the list of zones travels as a JSON array written into one string:
// zones a and b give ["a","b"], and no zones give [].
MoPubAdapter::Parameters AdColonyMoPubAdapter::AdapterDictionaryInfo() const {
    std::vector<std::string> quoted;
    for (const std::string& zone : AllZoneIds()) {
        // The quotes are added without escaping, so a zone id must contain no quote or backslash
        // for the array to stay valid JSON.
        quoted.push_back('"' + zone + '"');
    }
    return {{"appId", AppId()}, {"allZoneIds", fmt::format("[{}]", fmt::join(quoted, ","))}};
}

const std::vector<std::string>& AdColonyMoPubAdapter::AllZoneIds() const {
    // Two things must be present: the A/B data and, within it, the list. A list that is present
    // but empty still overrides the settings, unlike an empty text key, which falls back to them.
    const bool isOverridden = AbTestKeysData && AbTestKeysData->adColonyMoPubAdapterAllZoneIds;
    return isOverridden ? *AbTestKeysData->adColonyMoPubAdapterAllZoneIds : allZoneIds;
}

AdMobMoPubAdapter::AdMobMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::AdMob, kAllModules, "com.mopub.mobileads.GooglePlayServicesAdapterConfiguration",
                    "GoogleAdMobAdapterConfiguration"}) {}

void AdMobMoPubAdapter::Describe(engine::TypeBuilder<AdMobMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("applicationId", &AdMobMoPubAdapter::applicationId);
    type.Field("npa", &AdMobMoPubAdapter::npa);
}

MoPubAdapter::Parameters AdMobMoPubAdapter::AdapterDictionaryInfo() const {
    // The flag goes out as text, "1" or "0". Parameter names differ between networks, as with
    // "appid" here and "appId" for AdColony, and have to be kept letter for letter.
    return {{"appid", ApplicationId()}, {"npa", Npa() ? "1" : "0"}};
}

ApplovinMoPubAdapter::ApplovinMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Applovin, kAllModules, "com.mopub.mobileads.AppLovinAdapterConfiguration",
                    "AppLovinAdapterConfiguration"}) {}

void ApplovinMoPubAdapter::Describe(engine::TypeBuilder<ApplovinMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("sdkKey", &ApplovinMoPubAdapter::sdkKey);
}

MoPubAdapter::Parameters ApplovinMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"sdk_key", SdkKey()}};
}

// Full-screen ads only: when Banner is the one selected module, 4 & 3 is 0 and the network is left
// out of the configuration.
ChartboostMoPubAdapter::ChartboostMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Chartboost, kFullScreen, "com.mopub.mobileads.ChartboostAdapterConfiguration",
                    "ChartboostAdapterConfiguration"}) {}

void ChartboostMoPubAdapter::Describe(engine::TypeBuilder<ChartboostMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("appId", &ChartboostMoPubAdapter::appId);
    type.Field("appSignature", &ChartboostMoPubAdapter::appSignature);
}

MoPubAdapter::Parameters ChartboostMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appId", AppId()}, {"appSignature", AppSignature()}};
}

FacebookMoPubAdapter::FacebookMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Facebook, kAllModules, "com.mopub.mobileads.FacebookAdapterConfiguration",
                    "FacebookAdapterConfiguration"}) {}

void FacebookMoPubAdapter::Describe(engine::TypeBuilder<FacebookMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
}

// A constant: this network has no key in the settings or in the A/B data, so neither changes what
// it sends.
MoPubAdapter::Parameters FacebookMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"native_banner", "1"}};
}

// Limited to full-screen ads, as Chartboost is, so a selection of banners alone leaves it out.
IronSourceMoPubAdapter::IronSourceMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::IronSource, kFullScreen, "com.mopub.mobileads.IronSourceAdapterConfiguration",
                    "IronSourceAdapterConfiguration"}) {}

void IronSourceMoPubAdapter::Describe(engine::TypeBuilder<IronSourceMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("applicationKey", &IronSourceMoPubAdapter::applicationKey);
}

MoPubAdapter::Parameters IronSourceMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"applicationKey", ApplicationKey()}};
}

MintegralMoPubAdapter::MintegralMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Mintegral, kAllModules, "", "MintegralAdapterConfiguration"}) {}

void MintegralMoPubAdapter::Describe(engine::TypeBuilder<MintegralMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("appId", &MintegralMoPubAdapter::appId);
    type.Field("appKey", &MintegralMoPubAdapter::appKey);
}

MoPubAdapter::Parameters MintegralMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appId", AppId()}, {"appKey", AppKey()}};
}

EngineAdsMoPubAdapter::EngineAdsMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::EngineAds, kAllModules, "com.mopub.mobileads.EngineAdsAdapterConfiguration",
                    "EngineAdsAdapterConfiguration"}) {}

void EngineAdsMoPubAdapter::Describe(engine::TypeBuilder<EngineAdsMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("gameId", &EngineAdsMoPubAdapter::gameId);
}

MoPubAdapter::Parameters EngineAdsMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"gameId", GameId()}};
}

VungleMoPubAdapter::VungleMoPubAdapter()
    : MoPubAdapter({MoPubAdapterType::Vungle, kAllModules, "com.mopub.mobileads.VungleAdapterConfiguration",
                    "VungleAdapterConfiguration"}) {}

void VungleMoPubAdapter::Describe(engine::TypeBuilder<VungleMoPubAdapter>& type) {
    type.Base<MoPubAdapter>();
    type.Field("appId", &VungleMoPubAdapter::appId);
}

MoPubAdapter::Parameters VungleMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appId", AppId()}};
}

// Derives from CustomMoPubAdapter, the mark of a network loaded as a class of its own, and its
// Android class sits in the plug-in's package instead of com.mopub.mobileads.
TikTokMoPubAdapter::TikTokMoPubAdapter()
    : CustomMoPubAdapter({MoPubAdapterType::TikTok, kFullScreen,
                          "com.qklibset.QKMoPubManager.tiktok.TikTokAdapterConfiguration",
                          "BUAdSDKAdapterConfiguration"}) {}

void TikTokMoPubAdapter::Describe(engine::TypeBuilder<TikTokMoPubAdapter>& type) {
    // Both levels of the hierarchy are listed, as this network reaches MoPubAdapter through
    // CustomMoPubAdapter.
    type.Base<MoPubAdapter, CustomMoPubAdapter>();
    type.Field("appKey", &TikTokMoPubAdapter::appKey);
}

MoPubAdapter::Parameters TikTokMoPubAdapter::AdapterDictionaryInfo() const {
    return {{"appKey", AppKey()}};
}

}  // namespace sdk
