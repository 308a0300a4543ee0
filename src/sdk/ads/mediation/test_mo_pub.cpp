/*
 * Draws a debug panel for the ad mediation and writes the wrapper's events to the log. OnCreated
 * subscribes one logging handler per event; OnGui then prints the current settings and offers
 * buttons that call QKMoPubManager directly. The panel has controls just for the kinds of ad
 * selected in the settings. What a button press leads to is to be read from the log, since the
 * panel drops the results of the show calls.
 */
#include "sdk/ads/mediation/test_mo_pub.h"

#include <fmt/format.h>

#include "sdk/ads/debug_column.h"
#include "sdk/ads/mediation/qk_mo_pub_manager.h"
#include "sdk/ads/mediation/qk_mo_pub_settings.h"

namespace sdk {
namespace {

/// Enumerations by name, and flags as "True" and "False" like the view's own lines.
auto Printable(const auto& value) {
    using Value = std::decay_t<decltype(value)>;
    // The parameter is a const reference, so the type is decayed first; otherwise neither the
    // enumeration test nor the comparison with bool would match.
    if constexpr (std::is_enum_v<Value>) {
        return engine::NameOf(value);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return std::string_view(value ? "True" : "False");
    } else {
        return value;
    }
}

// The handler keeps only the pointer to the format, which must therefore outlive the subscription,
// as a string literal does. The format is parsed when the event fires, so a wrong placeholder
// shows up then and not when compiling.
template <class... Args>
void LogEach(const engine::Object* owner, engine::Event<Args...>& event, const char* format) {
    event.Subscribe(
        owner, [format](Args... args) { engine::Log::Info(fmt::format(fmt::runtime(format), Printable(args)...)); });
}

// Availability changes the label alone. The button is offered either way, so that showing an ad
// that is not ready can be tried too.
void OfferAd(DebugColumn& column, std::string_view name, bool isAvailable, bool (*show)()) {
    column.Label(fmt::format("{} Available == {}", name, isAvailable ? "TRUE" : "FALSE"));
    if (column.Button(fmt::format("Show {}", name))) {
        show();
    }
}

}  // namespace

void TestMoPub::OnCreated() {
    using Wrapper = QKMoPubManager;
    LogEach(this, Wrapper::OnUserConsentWindowShowed, "OnUserConsentWindowShowed");
    LogEach(this, Wrapper::OnUserConsentStatusChange,
            "OnUserConsentStatusChange: Consent = {0}; Result = {1}; Error = {2};");
    // The numbers are positions in the event's argument list, not in the text: here the id is the
    // third argument, and the data, which is the second, is printed last.
    LogEach(this, Wrapper::OnImpressionDataReceive,
            "OnImpressionDataReceive: AdType = {0}; AdId = {2}; Revenue = {3}; Data = {1};");
    LogEach(this, Wrapper::OnAdRequested, "OnAdRequested: AdType = {0}; AdId = {1};");
    // Argument 3 is left out of the line on purpose of the format alone: fmt accepts arguments
    // that no placeholder names.
    LogEach(this, Wrapper::OnAdRespond, "OnAdRespond: AdType = {0}; AdId = {4}; Result = {2}; Delay = {1};");
    LogEach(this, Wrapper::OnMoPubAdShow, "OnMoPubAdShow: AdType = {0}; AdId = {4}; Result = {1};");
    LogEach(this, Wrapper::OnMoPubAdHide, "OnMoPubAdHide: AdType = {0}; AdId = {3}; Result = {1};");
    LogEach(this, Wrapper::OnMoPubAdClick, "OnMoPubAdClick: AdType = {0}; AdId = {1};");
    LogEach(this, Wrapper::OnMoPubAdExpire, "OnMoPubAdExpire: AdType = {0}; AdId = {2}; Delay = {1};");
}

void TestMoPub::OnGui() {
    DebugColumn column;
    for (const auto& info : QKMoPubSettings::ModuleInfos()) {
        column.Label(fmt::format("{0} key = {1}", engine::NameOf(info.module), info.moduleId));
    }
    // Shows the mode in effect: outside a development build this is False even when the asset's
    // flag is set.
    column.Label(fmt::format("Is Test Mode = {}", QKMoPubSettings::IsTestModeActive() ? "True" : "False"));
    if (column.Button("SetUserConsent")) {
        QKMoPubManager::SetUserConsent(true);
    }
    if (column.Button("Initialize ")) {
        QKMoPubManager::Initialize();
    }

    // One combined value is tested once per kind, so several blocks can appear together. With
    // Interstitial and Banner selected, both are drawn and the video block is skipped.
    const MoPubModule modules = QKMoPubSettings::AllSelectedModules();
    if (SharesFlag(modules, MoPubModule::Interstitial)) {
        OfferAd(column, "Interstitial", QKMoPubManager::IsInterstitialAvailable(), &QKMoPubManager::ShowInterstitial);
    }
    if (SharesFlag(modules, MoPubModule::RewardedVideo)) {
        OfferAd(column, "Video", QKMoPubManager::IsVideoAvailable(), &QKMoPubManager::ShowVideo);
    }
    if (SharesFlag(modules, MoPubModule::Banner)) {
        OfferAd(column, "Banner", QKMoPubManager::IsBannerAvailable(), &QKMoPubManager::ShowBanner);
        if (column.Button("Hide Banner")) {
            QKMoPubManager::HideBanner();
        }
    }
    column.Label("Version == " + QKMoPubManager::SDKVersion());
}

}  // namespace sdk
