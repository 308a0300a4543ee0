#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

struct MoPubAbTestKeysData;

/// The wrapper of the ad-mediation plug-in, whose callbacks it raises as events.
class QKMoPubManager {
public:
    using Result = MoPubAdActionResultType;
    using Text = const std::string&;

    static constexpr const char* METHOD_SET_USER_CONSENT = "QKMoPubSetUserConsent";
    static constexpr const char* METHOD_SET_CORE_CALLBACKS = "QKMoPubSetCoreCallbacks";
    static constexpr const char* METHOD_SET_AD_CALLBACKS = "QKMoPubSetAdCallbacks";
    static constexpr const char* METHOD_INIT = "QKMoPubManagerInit";
    static constexpr const char* METHOD_IS_VIDEO_AVAILABLE = "QKMoPubManagerIsVideoAvailable";
    static constexpr const char* METHOD_IS_INTERSTITIAL_AVAILABLE = "QKMoPubManagerIsInterstitialAvailable";
    static constexpr const char* METHOD_IS_BANNER_AVAILABLE = "QKMoPubBannerAvailable";
    static constexpr const char* METHOD_SHOW_VIDEO = "QKMoPubManagerShowVideo";
    static constexpr const char* METHOD_SHOW_INTERSTITIAL = "QKMoPubManagerShowInterstitial";
    static constexpr const char* METHOD_SHOW_BANNER = "QKMoPubShowBanner";
    static constexpr const char* METHOD_HIDE_BANNER = "QKMoPubHideBanner";
    static constexpr const char* METHOD_GET_VERSION = "QKMoPubManagerVersion";
    static constexpr const char* RevenueJsonParameterName = "//publisher_revenue";

    static inline engine::Event<> OnUserConsentWindowShowed;
    static inline engine::Event<bool /*isConsentAvailable*/, Result, Text /*error*/> OnUserConsentStatusChange;
    static inline engine::Event<MoPubModule, Text /*json*/, Text /*adId*/, float /*revenue*/> OnImpressionDataReceive;
    static inline engine::Event<MoPubModule, Text /*adId*/> OnAdRequested;
    static inline engine::Event<MoPubModule, int /*delay*/, Result, Text /*error*/, Text /*adId*/> OnAdRespond;
    static inline engine::Event<MoPubModule, Result, int /*delay*/, Text /*error*/, Text /*adId*/> OnMoPubAdShow;
    static inline engine::Event<MoPubModule, Result, Text /*error*/, Text /*adId*/> OnMoPubAdHide;
    static inline engine::Event<MoPubModule, Text /*adId*/> OnMoPubAdClick;
    static inline engine::Event<MoPubModule, int /*delay*/, Text /*adId*/> OnMoPubAdExpire;

    /// As the plug-in last reported it.
    static inline MoPubConsentStatus CurrentConsentStatus = MoPubConsentStatus::StatusUnknown;

    QKMoPubManager() = delete;
    static void Describe(engine::TypeBuilder<QKMoPubManager>& type);

    /// The privacy flow calls it by name.
    static void SetUserConsent(bool isConsentAvailable);
    /// Quits the application unless `SetUserConsent` came first.
    static void Initialize();
    static void InitializeWithABTestData(const std::shared_ptr<const MoPubAbTestKeysData>& keys);

    // Each asks the plug-in.
    static bool IsVideoAvailable();
    static bool IsInterstitialAvailable();
    static bool IsBannerAvailable();
    static std::string SDKVersion();

    // False when the plug-in has no such ad; no callback follows then.
    static bool ShowVideo();
    static bool ShowInterstitial();
    static bool ShowBanner();
    static void HideBanner();

private:
    static inline bool isConsentSpecified = false;
};

}  // namespace sdk
