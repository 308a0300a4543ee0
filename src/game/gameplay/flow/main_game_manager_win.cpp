/*
 * Takes a level from its last stroke to the next one. Finishing stops play and offers an
 * interstitial; once the hub calls back, a routine waits out the jewelry and rate-us popups in
 * turn, takes the after photo and opens the win screen. The popups don't resume the routine
 * themselves: it polls a flag that the jewelry methods set, and the rate-us popup's own active
 * state. `NextLevel` then starts the farewell, and loads the new level after a delay.
 */
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "game/gameplay/character/jewels_controller.h"
#include "game/gameplay/character/npc_animations.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/flow/rend_tex.h"
#include "game/gameplay/tools/canvas.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {
namespace {

/// 1 for untouched brows, up to 6 for none left.
int MoodOf(float badMoodFactor) {
    // A factor of 0.5 gives 2.35, which rounds to 2, so the mood is 3. The worst mood, 6, starts
    // at a factor of about 0.96.
    return engine::RoundToInt(badMoodFactor * 4.7f) + 1;
}

}  // namespace

void MainGameManager::FinishLevel() {
    // Before the ad and the popups, so that no further stroke can offer Done again.
    _phase = Phase::Won;
    PutToolAway();

    const auto win = [this] {
        CelebrateSoon(_victoryParticles);
        Start(PerformWinActions(_stagesCount));
    };
    // The hub may answer after a quit while the ad is up, when this manager is gone.
    sdk::BFVL::TryShowInterstitial("BeforeResult", engine::WhileAlive(this, win), false,
                                   sdk::BFVL::AdditionalCheck::BeforeResult);
}

engine::Routine MainGameManager::PerformWinActions(int actionsCount) {
    if (_currentJewelryIndex >= 0) {
        // Cleared before the popup opens, because a flag still set from an earlier reward would
        // end the wait at once.
        _canContinueAfterJewelryReward = false;
        UIManager::Instance->ShowJewelryPopup(_currentJewelryIndex);
        co_await engine::WaitUntil([this] { return _canContinueAfterJewelryReward; });
    }
    if (_sp->LevelRateUs() == _sp->CurrentLevel()) {
        const engine::Ref<engine::SceneObject> popup = UIManager::Instance->rateUsPopup;
        popup->SetActive(true);
        co_await engine::WaitWhile([popup] { return popup->IsActiveSelf(); });
    }

    // The photo is rendered 0.2 seconds later by a routine on `RendTex`, so the half-second wait
    // below outlasts it and the win screen finds the new picture.
    RendTex::Instance->MakeACameraShot(false);
    OnNextStage.Raise(_currentStage);
    outfitChanger->StopBrowBlinking();
    _isCloseUp = false;
    OnChangeCamera.Raise();

    co_await engine::WaitSeconds(0.5);
    UIManager::Instance->ShowWinScreen(MoodOf(_badMoodFactor), actionsCount);
    Sounds().PlaySuccessSound();
}

void MainGameManager::ApplyJewelry() {
    jewelsController->EnableAndSwitchToJewel(_currentJewelryIndex);
    // The routine is held for two more seconds, so the jewel can be seen on the client;
    // `SkipJewelry` lets it go on at once.
    CallAfter(2.0, [this] { _canContinueAfterJewelryReward = true; }, engine::TimeBase::Real);
}

void MainGameManager::SkipJewelry() {
    _canContinueAfterJewelryReward = true;
}

void MainGameManager::NextLevel() {
    _phase = Phase::Leaving;
    sdk::BFVL::TryShowBanner();
    _mainCameraAnimation->Play("CameraZoomOutAnim");
    _currentNpc->Require<NPCAnimations>().NPCGoOut();
    CallAfter(0.5, [this] { engine::Scene::Copy(*_likeEffectTemplate); }, engine::TimeBase::Real);
    Start(LoadNextLevelSoon());

    if (_sp->CurrentLevel() >= _sp->FirstNotificationLevel() && !_sp->NotificationAsked()) {
        _sp->AskForNotificationsPermission();
    }
}

engine::Routine MainGameManager::LoadNextLevelSoon() {
    co_await engine::WaitSeconds(3.0);
    LoadLevel();
    // Comes after `LoadLevel`, so `_previousNpc` is read as that call leaves it.
    _previousNpc->Destroy();
    Canvas::Clear();
}

}  // namespace game
