#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/manager/base_advertising_manager.h"

namespace game {

void UIManager::DescribeDebugAds(engine::TypeBuilder<UIManager>& type) {
    type.Field("_debugAds", &UIManager::_debugAds).Required();
    type.Field("_debugText", &UIManager::_debugText).Required();
    type.Field("_debugBanner", &UIManager::_debugBanner).Required();
    type.Method("HideDebugAds", &UIManager::HideDebugAds);
}

void UIManager::OpenAdsButton(engine::SceneObject& adsButton, engine::SceneObject& noAdsButton) {
    // Asked once, so that exactly one of the two buttons ends up active.
    const bool hasVideo = sdk::BaseAdvertisingManager::Instance()->IsAdModuleAvailable(sdk::MoPubModule::RewardedVideo);
    adsButton.SetActive(hasVideo);
    noAdsButton.SetActive(!hasVideo);
}

void UIManager::ShowDebugAds(bool isRewarded, engine::Action callback) {
    // Opening the panel again before it is closed replaces the waiting callback.
    _debugCallback = std::move(callback);
    engine::Time::SetScale(0.0f);
    _debugAds->SetActive(true);
    _debugText->SetText(isRewarded ? "Rewarded" : "Interstitial");
    _debugText->SetColor(isRewarded ? engine::Color{1, 0, 0} : engine::Color{0, 0, 1});
}

void UIManager::HideDebugAds() {
    // Time goes back to 1, not to an earlier scale, and does so before the callback runs.
    engine::Time::SetScale(1.0f);
    _debugAds->SetActive(false);
    if (const engine::Action callback = std::exchange(_debugCallback, {})) {
        callback();
    }
}

void UIManager::DebugBannerOn() {
    _debugBanner->SetActive(true);
}

void UIManager::DebugBannerOff() {
    _debugBanner->SetActive(false);
}

}  // namespace game
