#pragma once

#include <functional>
#include <map>
#include <memory>

#include "foundation/singletons/singleton_behaviour.h"
#include "sdk/ads/mediation/qk_mo_pub_manager.h"

namespace sdk {

/// A source of A/B data that the ad start may have to wait for.
class IAbTestHandler {
public:
    virtual ~IAbTestHandler() = default;

    virtual bool IsAbTestDataReadyAndUsed() const = 0;

    engine::Event<> OnAbTestInitialized;
};

/// Shows ads at placements: it answers each request once, keeps the banner out of the way of full-screen ads, and
/// raises the mediation wrapper's events again with the placement added.
class BaseAdvertisingManager : public foundation::SingletonBehaviour<BaseAdvertisingManager> {
public:
    using Result = MoPubAdActionResultType;
    using Text = const std::string&;
    /// May be empty.
    using ShowCallback = std::function<void(MoPubAdShowResultType)>;

    // These carry what the wrapper's events of the same names carry.
    static inline decltype(QKMoPubManager::OnUserConsentWindowShowed) OnUserConsentWindowShowed;
    static inline decltype(QKMoPubManager::OnUserConsentStatusChange) OnUserConsentStatusChange;
    static inline decltype(QKMoPubManager::OnImpressionDataReceive) OnImpressionDataReceive;
    static inline decltype(QKMoPubManager::OnAdRequested) OnAdRequested;
    static inline decltype(QKMoPubManager::OnAdRespond) OnAdRespond;
    static inline decltype(QKMoPubManager::OnMoPubAdExpire) OnAdExpire;

    /// Also for an ad that failed to show, whose hide follows.
    static inline engine::Event<MoPubModule, Result, int /*delay*/, Text /*error*/, Text /*adId*/, Text /*placement*/>
        OnAdShow;
    static inline engine::Event<MoPubModule, Result, Text /*error*/, Text /*adId*/, Text /*placement*/> OnAdHide;
    static inline engine::Event<MoPubModule, Text /*adId*/, Text /*placement*/> OnAdClick;

    /// With both arguments it waits for the handler's A/B data and starts with the keys; else it starts at once.
    virtual void Initialize(std::shared_ptr<const MoPubAbTestKeysData> abTestKeysData,
                            std::shared_ptr<IAbTestHandler> abTestHandler);
    static MoPubConsentStatus CurrentConsentStatus() { return QKMoPubManager::CurrentConsentStatus; }

    virtual bool IsInterstitialAvailable() const;
    virtual bool IsVideoAvailable() const;
    virtual bool IsBannerAvailable() const;
    bool IsAdModuleAvailable(MoPubModule module) const;

    virtual void TryShowAdByModule(MoPubModule module, Text placement, ShowCallback callback);
    /// Only the banner can be hidden. `callback` may be empty.
    void TryHideAdByModule(MoPubModule module, const std::function<void(Result)>& callback);

    /// Of the module's last successful load.
    std::string GetUnitIdByType(MoPubModule module) const;
    /// Of the module's last request.
    std::string PlacementForAdModule(MoPubModule module) const;

    bool IsFullScreenAdShowing() const { return isFullScreenAdShowing; }
    void SetIsFullScreenAdShowing(bool isShowing);

    /// Whether the banner was last asked to show.
    bool IsBannerShowing = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void QKMoPubManager_OnUserConsentWindowShowed();
    virtual void QKMoPubManager_OnUserConsentStatusChange(bool isConsentAvailable, Result result, Text error);
    virtual void QKMoPubManager_OnAdRequested(MoPubModule module, Text adId);
    virtual void QKMoPubManager_OnAdRespond(MoPubModule module, int delay, Result result, Text error, Text adId);
    virtual void QKMoPubManager_OnImpressionDataReceive(MoPubModule module, Text json, Text adId, float revenue);
    virtual void QKMoPubManager_OnMoPubAdShow(MoPubModule module, Result result, int delay, Text error, Text adId);
    virtual void QKMoPubManager_OnMoPubAdClick(MoPubModule module, Text adId);
    virtual void QKMoPubManager_OnMoPubAdHide(MoPubModule module, Result result, Text error, Text adId);

private:
    struct ModuleState {
        std::string lastPlacement;
        std::string unitId;
        ShowCallback showCallback;
    };

    /// Calls `visit(event, handler)` for each of the wrapper's events.
    template <class Visitor>
    static void ForEachHandler(Visitor visit);

    void QKMoPubManager_OnMoPubAdExpire(MoPubModule module, int delay, Text adId);
    void InitializeWithAbTestData();
    void ShowAdByModule(MoPubModule module, ShowCallback callback, Text placement);
    void CheckBannerVisibility();
    void ActivateCallback(MoPubModule module, Result result);

    bool isAdInitialized = false;
    bool isAdInitializationInProcess = false;
    bool isNeedShowBanner = false;
    bool isFullScreenAdShowing = false;
    std::map<MoPubModule, ModuleState> _modules{
        {MoPubModule::RewardedVideo, {}},
        {MoPubModule::Interstitial, {}},
        {MoPubModule::Banner, {}},
    };
    std::shared_ptr<IAbTestHandler> moPubAbTestHandler;
    std::shared_ptr<const MoPubAbTestKeysData> moPubAbTestKeysData;
};

}  // namespace sdk
