/*
 * Stands between the ad plug-in and the rest of the program: it starts the plug-in, shows ads by
 * module and raises events of its own in answer to the plug-in's. A request stores its placement
 * and callback in _modules, and the later show or hide event looks them up there by module.
 * isFullScreenAdShowing blocks a second full-screen ad and keeps the banner hidden, and
 * CheckBannerVisibility works out the banner's state again after a request, a load or a change of
 * that flag.
 */
#include "sdk/ads/manager/base_advertising_manager.h"

#include "engine/core/guard.h"
#include "sdk/native/bridge/reachability_handler.h"

namespace sdk {
namespace {

using Self = BaseAdvertisingManager;

template <class Result>
void Answer(const std::function<void(Result)>& callback, Result result) {
    if (callback) {
        callback(result);
    }
}

// Any result other than Success and Skip counts as Error for the caller.
MoPubAdShowResultType ToShowResult(MoPubAdActionResultType result) {
    switch (result) {
        case MoPubAdActionResultType::Success:
            return MoPubAdShowResultType::Success;
        case MoPubAdActionResultType::Skip:
            return MoPubAdShowResultType::Skip;
        default:
            return MoPubAdShowResultType::Error;
    }
}

}  // namespace

// The one list of events and handlers, walked by OnActivated to subscribe and by OnDeactivated to
// unsubscribe, so a pair added here is taken off again too. The visitor is generic because the
// events differ in type.
template <class Visitor>
void BaseAdvertisingManager::ForEachHandler(Visitor visit) {
    visit(QKMoPubManager::OnUserConsentWindowShowed, &Self::QKMoPubManager_OnUserConsentWindowShowed);
    visit(QKMoPubManager::OnUserConsentStatusChange, &Self::QKMoPubManager_OnUserConsentStatusChange);
    visit(QKMoPubManager::OnAdRequested, &Self::QKMoPubManager_OnAdRequested);
    visit(QKMoPubManager::OnAdRespond, &Self::QKMoPubManager_OnAdRespond);
    visit(QKMoPubManager::OnImpressionDataReceive, &Self::QKMoPubManager_OnImpressionDataReceive);
    visit(QKMoPubManager::OnMoPubAdShow, &Self::QKMoPubManager_OnMoPubAdShow);
    visit(QKMoPubManager::OnMoPubAdHide, &Self::QKMoPubManager_OnMoPubAdHide);
    visit(QKMoPubManager::OnMoPubAdClick, &Self::QKMoPubManager_OnMoPubAdClick);
    visit(QKMoPubManager::OnMoPubAdExpire, &Self::QKMoPubManager_OnMoPubAdExpire);
}

void BaseAdvertisingManager::OnActivated() {
    ForEachHandler([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

void BaseAdvertisingManager::OnDeactivated() {
    ForEachHandler([this](auto& event, auto handler) { event.Unsubscribe(this, handler); });
}

void BaseAdvertisingManager::Initialize(std::shared_ptr<const MoPubAbTestKeysData> abTestKeysData,
                                        std::shared_ptr<IAbTestHandler> abTestHandler) {
    // Returns before the stored data and handler are replaced, so a wait in progress keeps the
    // ones it began with.
    if (isAdInitialized || isAdInitializationInProcess) {
        return;
    }
    moPubAbTestKeysData = std::move(abTestKeysData);
    moPubAbTestHandler = std::move(abTestHandler);
    // Both are needed to start with A/B data; with either one null the plug-in starts plainly.
    if (!moPubAbTestKeysData || !moPubAbTestHandler) {
        QKMoPubManager::Initialize();
        isAdInitialized = true;
    } else if (moPubAbTestHandler->IsAbTestDataReadyAndUsed()) {
        InitializeWithAbTestData();
    } else {
        isAdInitializationInProcess = true;
        moPubAbTestHandler->OnAbTestInitialized.Subscribe(this, &Self::InitializeWithAbTestData);
    }
}

void BaseAdvertisingManager::InitializeWithAbTestData() {
    // Taken off first, so that a repeated event does not start the plug-in again.
    moPubAbTestHandler->OnAbTestInitialized.Unsubscribe(this, &Self::InitializeWithAbTestData);
    QKMoPubManager::InitializeWithABTestData(moPubAbTestKeysData);
    isAdInitializationInProcess = false;
}

bool BaseAdvertisingManager::IsInterstitialAvailable() const {
    return !isFullScreenAdShowing && QKMoPubManager::IsInterstitialAvailable();
}

bool BaseAdvertisingManager::IsVideoAvailable() const {
    return !isFullScreenAdShowing && QKMoPubManager::IsVideoAvailable();
}

bool BaseAdvertisingManager::IsBannerAvailable() const {
    return QKMoPubManager::IsBannerAvailable();
}

bool BaseAdvertisingManager::IsAdModuleAvailable(MoPubModule module) const {
    switch (module) {
        case MoPubModule::RewardedVideo:
            return IsVideoAvailable();
        case MoPubModule::Interstitial:
            return IsInterstitialAvailable();
        case MoPubModule::Banner:
            return IsBannerAvailable();
    }
    return false;
}

void BaseAdvertisingManager::TryShowAdByModule(MoPubModule module, Text placement, ShowCallback callback) {
    const bool isBanner = module == MoPubModule::Banner;
    // A banner skips both checks: the wish is recorded even offline or before one has loaded, and
    // the banner appears when a load succeeds.
    if (!isBanner && !ReachabilityHandler::Instance().IsReachable()) {
        Answer(callback, MoPubAdShowResultType::NoInternet);
    } else if (!isBanner && !IsAdModuleAvailable(module)) {
        Answer(callback, MoPubAdShowResultType::NotAvailable);
    } else {
        ShowAdByModule(module, std::move(callback), placement);
    }
}

void BaseAdvertisingManager::ShowAdByModule(MoPubModule module, ShowCallback callback, Text placement) {
    ModuleState& state = _modules.at(module);
    // Stored before the plug-in is called, so an event raised during the call finds the placement
    // and callback of this request.
    state.lastPlacement = placement;
    state.showCallback = std::move(callback);
    if (module == MoPubModule::Banner) {
        isNeedShowBanner = true;
        CheckBannerVisibility();
        return;
    }

    // Raised before the showing, which also hides the banner beneath the ad.
    SetIsFullScreenAdShowing(true);
    const bool wasShown =
        module == MoPubModule::RewardedVideo ? QKMoPubManager::ShowVideo() : QKMoPubManager::ShowInterstitial();
    if (!wasShown) {
        // The ad went away since it was found available, and the plug-in will say nothing.
        SetIsFullScreenAdShowing(false);
        // The flag is down by now, so the callback may ask for another ad without getting
        // NotAvailable because of this one.
        ActivateCallback(module, Result::Error);
    }
}

void BaseAdvertisingManager::TryHideAdByModule(MoPubModule module, const std::function<void(Result)>& callback) {
    if (module != MoPubModule::Banner) {
        foundation::CustomDebug::LogError("Hide not implemented for module " + engine::NameOf(module));
        Answer(callback, Result::Error);
        return;
    }
    isNeedShowBanner = false;
    CheckBannerVisibility();
    Answer(callback, Result::Success);
}

std::string BaseAdvertisingManager::GetUnitIdByType(MoPubModule module) const {
    return _modules.contains(module) ? _modules.at(module).unitId : "";
}

std::string BaseAdvertisingManager::PlacementForAdModule(MoPubModule module) const {
    return _modules.contains(module) ? _modules.at(module).lastPlacement : "";
}

void BaseAdvertisingManager::SetIsFullScreenAdShowing(bool isShowing) {
    // exchange returns the old value, so the banner is looked at again just when the flag changes.
    if (std::exchange(isFullScreenAdShowing, isShowing) != isShowing) {
        CheckBannerVisibility();
    }
}

void BaseAdvertisingManager::CheckBannerVisibility() {
    // A wanted and loaded banner is hidden while an interstitial is up; isNeedShowBanner stays
    // true, so the banner returns once the flag goes down.
    IsBannerShowing = !isFullScreenAdShowing && isNeedShowBanner && IsBannerAvailable();
    if (IsBannerShowing) {
        QKMoPubManager::ShowBanner();
    } else {
        QKMoPubManager::HideBanner();
    }
}

void BaseAdvertisingManager::ActivateCallback(MoPubModule module, Result result) {
    if (_modules.contains(module)) {
        // Taken out before it runs, so it runs once at most, and a callback stored by a new
        // request made inside it is not wiped.
        const ShowCallback callback = std::exchange(_modules.at(module).showCallback, nullptr);
        // A callback that throws must not leave the full-screen flag set and the music off.
        engine::Guarded(this, [&] { Answer(callback, ToShowResult(result)); });
    }
}

void BaseAdvertisingManager::QKMoPubManager_OnUserConsentWindowShowed() {
    OnUserConsentWindowShowed.Raise();
}

void BaseAdvertisingManager::QKMoPubManager_OnUserConsentStatusChange(bool isConsentAvailable, Result result,
                                                                      Text error) {
    OnUserConsentStatusChange.Raise(isConsentAvailable, result, error);
}

void BaseAdvertisingManager::QKMoPubManager_OnAdRequested(MoPubModule module, Text adId) {
    OnAdRequested.Raise(module, adId);
}

void BaseAdvertisingManager::QKMoPubManager_OnAdRespond(MoPubModule module, int delay, Result result, Text error,
                                                        Text adId) {
    // A failed load keeps the unit id of the last one that succeeded.
    if (result == Result::Success && _modules.contains(module)) {
        _modules.at(module).unitId = adId;
        // A banner asked for before it had loaded is shown here.
        if (module == MoPubModule::Banner) {
            CheckBannerVisibility();
        }
    }
    OnAdRespond.Raise(module, delay, result, error, adId);
}

void BaseAdvertisingManager::QKMoPubManager_OnImpressionDataReceive(MoPubModule module, Text json, Text adId,
                                                                    float revenue) {
    OnImpressionDataReceive.Raise(module, json, adId, revenue);
}

void BaseAdvertisingManager::QKMoPubManager_OnMoPubAdShow(MoPubModule module, Result result, int delay, Text error,
                                                          Text adId) {
    // A failed showing is answered at once; a successful one waits for the hide event. Should a
    // hide follow the failure, the callback is already gone and does not run twice.
    if (result == Result::Error) {
        ActivateCallback(module, result);
    }
    OnAdShow.Raise(module, result, delay, error, adId, PlacementForAdModule(module));
}

void BaseAdvertisingManager::QKMoPubManager_OnMoPubAdClick(MoPubModule module, Text adId) {
    OnAdClick.Raise(module, adId, PlacementForAdModule(module));
}

void BaseAdvertisingManager::QKMoPubManager_OnMoPubAdHide(MoPubModule module, Result result, Text error, Text adId) {
    // Runs while the flag is still set, so a full-screen ad the callback asks for through
    // TryShowAdByModule is turned down, and lastPlacement still names the closed ad when OnAdHide
    // is raised.
    ActivateCallback(module, result);
    if (module == MoPubModule::RewardedVideo || module == MoPubModule::Interstitial) {
        SetIsFullScreenAdShowing(false);
    }
    OnAdHide.Raise(module, result, error, adId, PlacementForAdModule(module));
}

void BaseAdvertisingManager::QKMoPubManager_OnMoPubAdExpire(MoPubModule module, int delay, Text adId) {
    OnAdExpire.Raise(module, delay, adId);
}

}  // namespace sdk
