/*
 * Connects the game to the Java ad-mediation plug-in in both directions. Going out, static calls
 * pass on consent, start the plug-in with the settings, and query, show or hide ads. Coming back,
 * free functions receive plain numbers and texts, turn the numbers into enums and raise the
 * matching static events. SetUserConsent has to come before Initialize, which otherwise sends
 * nothing. Initialize registers the ad callbacks before the init call, and A/B keys must be in the
 * settings before that too.
 */
#include "sdk/ads/mediation/qk_mo_pub_manager.h"

#include <cmath>

#include "engine/platform/xml.h"
#include "foundation/extensions/number_text.h"
#include "foundation/json/json_convert.h"
#include "sdk/ads/consent_gate.h"
#include "sdk/ads/mediation/qk_mo_pub_settings.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<QKMoPubManager>;
using Result = QKMoPubManager::Result;
using Text = QKMoPubManager::Text;

// The callbacks passed here are free functions with no captured state, so no object has to outlive
// the proxy; listeners attach to the static events instead.
template <class Callback>
engine::JavaRef Proxy(Callback callback) {
    return QKAndroidJavaCallback::ProxyCallback(callback);
}

// Yields 0 whenever the amount is missing or unusable, so listeners get a finite number: "0.0125"
// gives 0.0125, while "1,234.5" or no field gives 0.
float RevenueIn(Text impression) {
    const auto text = engine::SelectFromJson(impression, QKMoPubManager::RevenueJsonParameterName);
    // The number reader would take a comma for a separator of thousands.
    const bool isPlainNumber = text && text->find(',') == std::string::npos;
    const float revenue = isPlainNumber ? foundation::ParseNumber<float>(*text).value_or(0.0f) : 0.0f;
    // Parsed text may still stand for infinity or not-a-number, and either would spoil a sum of
    // revenues.
    return std::isfinite(revenue) ? revenue : 0.0f;
}

void ConsentWindowShowed() {
    QKMoPubManager::OnUserConsentWindowShowed.Raise();
}

void ConsentStatusChanged(int code, int result, Text error) {
    using enum MoPubConsentStatus;
    const auto status = static_cast<MoPubConsentStatus>(code);
    // Stored before the event is raised, so a listener that reads CurrentConsentStatus sees the
    // new status.
    QKMoPubManager::CurrentConsentStatus = status;
    // Unknown counts as available, so code 0 raises true; denied, do-not-track and a code outside
    // the enum raise false.
    const bool isAvailable = status == StatusConsented || status == StatusPotentialWhitelist || status == StatusUnknown;
    QKMoPubManager::OnUserConsentStatusChange.Raise(isAvailable, Result{result}, error);
}

void ImpressionReceived(int module, Text json, Text adId) {
    QKMoPubManager::OnImpressionDataReceive.Raise(MoPubModule{module}, json, adId, RevenueIn(json));
}

void AdRequested(int module, Text adId) {
    QKMoPubManager::OnAdRequested.Raise(MoPubModule{module}, adId);
}

// The numbers are converted without a range check, here and in the other callbacks, so a value
// outside the enum reaches the listeners as it is.
void AdResponded(int module, int delay, int result, Text error, Text adId) {
    QKMoPubManager::OnAdRespond.Raise(MoPubModule{module}, delay, Result{result}, error, adId);
}

void AdShown(int module, int result, int delay, Text error, Text adId) {
    QKMoPubManager::OnMoPubAdShow.Raise(MoPubModule{module}, Result{result}, delay, error, adId);
}

void AdHidden(int module, int result, Text error, Text adId) {
    QKMoPubManager::OnMoPubAdHide.Raise(MoPubModule{module}, Result{result}, error, adId);
}

void AdClicked(int module, Text adId) {
    QKMoPubManager::OnMoPubAdClick.Raise(MoPubModule{module}, adId);
}

void AdExpired(int module, int delay, Text adId) {
    QKMoPubManager::OnMoPubAdExpire.Raise(MoPubModule{module}, delay, adId);
}

/// The parameters of each network that has a part to play, by the name of its configuration class.
std::string AdapterConfiguration() {
    foundation::OrderedMap<std::string, MoPubAdapter::Parameters> configuration;
    for (const auto& [field, adapter] : QKMoPubSettings::SelectedAdapters()) {
        // Adapters support both platforms, so the modules decide. With only Banner selected, AdMob
        // (7 & 4 = 4) stays and Chartboost (3 & 4 = 0) is dropped.
        if (adapter->IsAdapterSupported(QKMoPubSettings::AllSelectedModules(), MoPubAdapterPlatform::Android)) {
            // Keyed by class name: if two adapters shared one, the later would replace the
            // earlier.
            configuration.insert_or_assign(adapter->AdapterConfigurationClassName(), adapter->AdapterDictionaryInfo());
        }
    }
    return foundation::JsonConvert::SerializeObject(configuration);
}

// True means the plug-in was asked to show the ad, not that it appeared; the outcome arrives later
// through AdShown.
bool ShowIf(bool isAvailable, const char* method) {
    if (isAvailable) {
        Plugin::CallStatic(method);
    }
    return isAvailable;
}

}  // namespace

void QKMoPubManager::Describe(engine::TypeBuilder<QKMoPubManager>& type) {
    // The text is what callers by name look up, so it must survive a renaming of the method.
    type.StaticMethod("SetUserConsent", &SetUserConsent);
}

void QKMoPubManager::SetUserConsent(bool isConsentAvailable) {
    Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    // Records that a choice was passed on, not which one: a refusal also lets Initialize proceed.
    isConsentSpecified = true;
}

void QKMoPubManager::Initialize() {
    if (!RequireConsentCall(isConsentSpecified)) {
        return;
    }
    engine::JavaInts modules;
    for (const MoPubModule module : QKMoPubSettings::Modules()) {
        modules.push_back(static_cast<int>(module));
    }
    // Without modules there are no ad events to receive, yet the init call below still goes out,
    // carrying its own consent callbacks.
    if (!modules.empty()) {
        // Registered ahead of METHOD_INIT, so that events raised during the start already have a
        // receiver.
        Plugin::CallStatic(METHOD_SET_CORE_CALLBACKS,
                           {Proxy(&ImpressionReceived), Proxy(&AdRequested), Proxy(&AdResponded)});
        Plugin::CallStatic(METHOD_SET_AD_CALLBACKS,
                           {Proxy(&AdShown), Proxy(&AdHidden), Proxy(&AdClicked), Proxy(&AdExpired)});
    }

    const MoPubBannerSettings& banner = QKMoPubSettings::BannerSettings();
    // The plug-in takes these by position, so order and types must match its method. Enums and
    // flags go as int: Bottom is 1, and a flag is 1 or 0.
    const engine::JavaArguments arguments{
        modules,
        QKMoPubSettings::ModuleIds(),
        QKMoPubSettings::CustomAdaptersName(),
        AdapterConfiguration(),
        static_cast<int>(banner.sizeType),
        static_cast<int>(banner.position),
        static_cast<int>(banner.customBannerSize.x),
        static_cast<int>(banner.customBannerSize.y),
        static_cast<int>(banner.isNeedUseSafeArea),
        static_cast<int>(QKMoPubSettings::IsTestModeActive()),
        static_cast<int>(QKMoPubSettings::IsNeedShowUserConsentDialog()),
        Proxy(&ConsentStatusChanged),
        Proxy(&ConsentWindowShowed),
    };
    Plugin::CallStatic(METHOD_INIT, arguments);
}

void QKMoPubManager::InitializeWithABTestData(const std::shared_ptr<const MoPubAbTestKeysData>& keys) {
    // Comes first because Initialize builds the module ids and adapter parameters from the
    // settings. The keys stay there even if Initialize stops for lack of consent.
    QKMoPubSettings::SetAbTestKeysData(keys);
    Initialize();
}

bool QKMoPubManager::IsVideoAvailable() {
    return Plugin::CallStatic<bool>(METHOD_IS_VIDEO_AVAILABLE);
}

bool QKMoPubManager::IsInterstitialAvailable() {
    return Plugin::CallStatic<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

bool QKMoPubManager::IsBannerAvailable() {
    return Plugin::CallStatic<bool>(METHOD_IS_BANNER_AVAILABLE);
}

std::string QKMoPubManager::SDKVersion() {
    return Plugin::CallStatic<std::string>(METHOD_GET_VERSION);
}

bool QKMoPubManager::ShowVideo() {
    return ShowIf(IsVideoAvailable(), METHOD_SHOW_VIDEO);
}

bool QKMoPubManager::ShowInterstitial() {
    return ShowIf(IsInterstitialAvailable(), METHOD_SHOW_INTERSTITIAL);
}

bool QKMoPubManager::ShowBanner() {
    return ShowIf(IsBannerAvailable(), METHOD_SHOW_BANNER);
}

void QKMoPubManager::HideBanner() {
    // Asks without checking availability, unlike the show methods, and so has no result to return.
    Plugin::CallStatic(METHOD_HIDE_BANNER);
}

}  // namespace sdk
