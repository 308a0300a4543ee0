/*
 * Boots the app: it sets the frame rate to 60, turns multi-touch off, then chains two callbacks,
 * the privacy answer starting the hub and the hub loading the scene.
 */
#include "game/gameplay/flow/next_scene_loader.h"

#include "engine/application/application.h"
#include "engine/input/input.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/native/device/qk_system_popup_manager.h"
#include "sdk/web/privacy/qk_privacy_manager.h"

namespace game {

void NextSceneLoader::Describe(engine::TypeBuilder<NextSceneLoader>& type) {
    type.Field("_sceneToLoadIndex", &NextSceneLoader::_sceneToLoadIndex).Range(0, 1000);
    type.Field("_delay", &NextSceneLoader::_delay).Range(0, 60);
}

void NextSceneLoader::OnStart() {
    engine::Application::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);
    sdk::QKSystemPopupManager::Initialize(nullptr);
    // The callbacks hold copies of the index and the delay instead of `this`, so they don't depend
    // on this component when they run.
    sdk::QKPrivacyManager::Instance()->Initialize(
        [sceneIndex = _sceneToLoadIndex, delay = _delay](sdk::PrivacyPluginResponse response) {
            if (response == sdk::PrivacyPluginResponse::AppInitializationAvailable) {
                sdk::BFVL::Initialize([sceneIndex] { engine::Scene::Load(sceneIndex); }, delay);
            }
        });
}

}  // namespace game
