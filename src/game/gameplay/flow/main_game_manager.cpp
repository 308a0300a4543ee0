/*
 * Checks the scene's data, wires the tools to the stage progress, and sets up a level with a newly
 * dressed client. OnStart, and RestartLevel once it has cleaned up, go through LoadLevel, which
 * picks the level, resets the counters, copies the client template and dresses the copy. That
 * order matters: the copy's components put themselves into outfitChanger, pimplesPicker and
 * jewelsController as they are created, and DressClient works through those. The saved progress
 * decides both the level and the type of client.
 */
#include "game/gameplay/flow/main_game_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/same_file.h"
#include "engine/scene/scene.h"
#include "game/gameplay/character/jewels_controller.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/cuter.h"
#include "game/gameplay/tools/paint_brush.h"
#include "game/gameplay/tools/pimple_eraser.h"
#include "game/gameplay/tools/pimples_picker.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/popups/jewelry_popup_controller.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/ads/manager/base_advertising_manager.h"

namespace game {
namespace {

// Showing and hiding use the same test, so the music is resumed for just those ad types that
// paused it.
bool CoversTheScreen(sdk::MoPubModule module) {
    return module == sdk::MoPubModule::Interstitial || module == sdk::MoPubModule::RewardedVideo;
}

void OnAdShow(sdk::MoPubModule module, sdk::MoPubAdActionResultType, int, const std::string&, const std::string&,
              const std::string&) {
    if (CoversTheScreen(module)) {
        Sounds().PauseMusic();
    }
}

void OnAdHide(sdk::MoPubModule module, sdk::MoPubAdActionResultType, const std::string&, const std::string&,
              const std::string&) {
    if (CoversTheScreen(module)) {
        Sounds().PlayMusic();
    }
}

// The saved position is clamped into the day's client list: with three clients, position 7 gives
// the last one, index 2.
CharType CurrentCharType(const StatePersister& saved) {
    const std::vector<CharType>& clients = LevelsSettings::Instance().Day(saved.DayTypeIndex()).charTypes;
    return clients.at(
        static_cast<std::size_t>(std::clamp(saved.LevelIndexInDayType(), 0, static_cast<int>(clients.size()) - 1)));
}

}  // namespace

void MainGameManager::Describe(engine::TypeBuilder<MainGameManager>& type) {
    type.Field("makeupLayerController", &MainGameManager::makeupLayerController).Required();
    type.Field("npcTemplate", &MainGameManager::npcTemplate).Required();
    type.Field("_likeEffectTemplate", &MainGameManager::_likeEffectTemplate).Required();
    type.Field("browCutter", &MainGameManager::browCutter).Required();
    type.Field("eyeShader", &MainGameManager::eyeShader).Required();
    type.Field("eyeLiner", &MainGameManager::eyeLiner).Required();
    type.Field("lipstick", &MainGameManager::lipstick).Required();
    type.Field("pimpleEraser", &MainGameManager::pimpleEraser).Required();
    type.Field("pimpleCleaner", &MainGameManager::pimpleCleaner).Required();
    type.Field("_victoryParticles", &MainGameManager::_victoryParticles);
    type.Field("_victoryParticlesStage", &MainGameManager::_victoryParticlesStage);
    type.Field("_tutorialObject", &MainGameManager::_tutorialObject).Required();
    type.Check(&MainGameManager::CheckClient);
}

// Runs on the template, before a client is copied from it. The counts must match because
// DressClient passes the face index drawn by GenerateMakeUp straight on as the index of the
// fantastic outfit.
void MainGameManager::CheckClient() const {
    const std::vector<OutiftChanger*> wardrobes = npcTemplate->GetAllBelow<OutiftChanger>();
    const std::size_t faces = makeupLayerController->makeupPicker->fantasticFaces.size();
    if (wardrobes.size() != 1 || wardrobes.front()->FantasticOutfitCount() != faces) {
        throw engine::DataError("the client needs an OutiftChanger with one fantastic outfit for each fantastic face");
    }
    CheckJewelPictures();
}

// Spare pictures are accepted; a popup with fewer pictures than there are jewels is not, since a
// jewel could then be drawn that has none to show.
void MainGameManager::CheckJewelPictures() const {
    for (const JewelsController* jewels : npcTemplate->GetAllBelow<JewelsController>()) {
        for (const JewelryPopupController* offer : engine::AllInSameFile<JewelryPopupController>(*this)) {
            if (offer->PictureCount() < jewels->GetJewelsNumber()) {
                throw engine::DataError("the jewelry popup needs a picture for each of the client's jewels");
            }
        }
    }
}

void MainGameManager::OnCreated() {
    _sp = Progress();
    _mainCameraAnimation = engine::Ref(engine::Camera::Main())->Owner().Require<engine::ClipPlayer>();

    browCutter->OnCut.Subscribe(this, &MainGameManager::UpdateStageProgressBrows);
    browCutter->OnUncut.Subscribe(this, &MainGameManager::UpdateEmotionState);
    // The three brushes share one handler, which needs no telling which of them painted: the
    // progress belongs to the stage that is running. The two pimple tools below work the same way.
    for (const auto& brush : {eyeShader, eyeLiner, lipstick}) {
        brush->OnPaint.Subscribe(this, &MainGameManager::UpdateStageProgressPaint);
    }
    for (const auto& tool : {pimpleEraser, pimpleCleaner}) {
        tool->OnErase.Subscribe(this, &MainGameManager::UpdateStageProgressPimples);
    }
}

// The ad events are static and the handlers are free functions, so the subscription has to be
// undone by hand in OnDeactivated; otherwise the music would still react after this object is
// gone.
void MainGameManager::OnActivated() {
    sdk::BaseAdvertisingManager::OnAdShow.Subscribe(&OnAdShow);
    sdk::BaseAdvertisingManager::OnAdHide.Subscribe(&OnAdHide);
}

void MainGameManager::OnDeactivated() {
    sdk::BaseAdvertisingManager::OnAdShow.Unsubscribe(&OnAdShow);
    sdk::BaseAdvertisingManager::OnAdHide.Unsubscribe(&OnAdHide);
}

void MainGameManager::OnStart() {
    sdk::BFVL::Instance()->SendSessionStart();
    Sounds().PlayMusic();
    LoadLevel();
}

void MainGameManager::LoadLevel() {
    const LevelsSettings::LevelsData& levels = LevelsSettings::Instance().levelsData;
    const int saved = std::max(_sp->CurrentLevel(), 0);
    // A saved level beyond the design gets a random one: with 10 levels, 0 to 9, a saved 12 plays
    // one of those. The draw is stored in _level, while _sp keeps the saved number, which is also
    // what the analytics calls report.
    _level = saved < std::ssize(levels) ? saved : engine::Random::IndexIn(levels);
    _currentLevelData = levels.at(static_cast<std::size_t>(_level));
    MyDebug::Log(fmt::format("[MGM] Level {} loaded", _level));

    _phase = Phase::Arriving;
    _currentStage = 0;
    _stagesCount = static_cast<int>(_currentLevelData.makeUpType.size());
    ResetVars(false);

    // The last client is kept rather than destroyed here, so that she can still be around while
    // the new one arrives.
    _previousNpc = _currentNpc;
    _currentNpc = engine::Scene::Copy(*npcTemplate);
    DressClient(CurrentCharType(*_sp));
    // Stage 0 can be prepared this early because the level data and the make-up are both settled
    // by now.
    PrepareStage(0);
}

// The make-up comes first, as it yields the face index that the fantastic outfit needs and the
// flag that selects the afro pimples. Whether the level has a Cutter stage limits the random
// outfit to sets that leave the brows free. Its result then steers the jewel: a set that covers
// the brows covers the ears too, so woEarrings is passed on to the draw. For a fantastic client it
// stays false.
void MainGameManager::DressClient(CharType charType) {
    const auto [faceIndex, isAfro] = makeupLayerController->GenerateMakeUp(charType);
    bool woEarrings = false;
    if (charType == CharType::Fantastic) {
        outfitChanger->UpdateToFantasticOutfit(faceIndex);
        Sounds().PlayAlienComingSound();
        CallAfter(1.0, [] { UIManager::Instance->AlienComingAction(); }, engine::TimeBase::Real);
    } else {
        woEarrings = outfitChanger->UpdateToRandomOutfit(_currentLevelData.Has(MakeUpType::Cutter));
        if (isAfro) {
            outfitChanger->SwitchToAfroPimples();
        }
    }

    // Only now, because an outfit may insist on a brow preset of its own.
    _browsController = BrowsChanger::BrowsController;
    EnableBrowsAndPimplesIfNeeded();

    // Cleared for each client, so that a jewel drawn for the one before does not carry over.
    _currentJewelryIndex = -1;
    if (charType == CharType::WithJewelry) {
        _currentJewelryIndex = jewelsController->GetRandomJevelIndex(woEarrings);
        MyDebug::Log(fmt::format("[MGM] Jewelry index: {}", _currentJewelryIndex));
    }
    MyDebug::Log("[MGM] Current char type - " + engine::NameOf(charType));
}

void MainGameManager::EnableBrowsAndPimplesIfNeeded() {
    if (_currentLevelData.Has(MakeUpType::Cutter)) {
        _browsController->EnableBrows();
    } else {
        _browsController->DisableBrows();
    }
    if (_currentLevelData.Has(MakeUpType::PimpleCleaner)) {
        pimplesPicker->EnablePimples();
    }
}

// With browsRestart true the brow stage begins again in mid-level, so the tool stays in hand and
// the layers painted earlier stay listed. _stageFinished is left alone in both cases, so a
// restarted stage that had already reached its threshold does not set off the face effect a second
// time.
void MainGameManager::ResetVars(bool browsRestart) {
    SetCurrentStageProgress(0.0f);
    _totalCuts = 0;
    _totalUncuts = 0;
    _badMoodFactor = 0.0f;
    if (!browsRestart) {
        _currentBrush = nullptr;
        _alreadyPaintedLayers.clear();
    }
}

void MainGameManager::ChangeCuterParticlesColor(engine::Color c) {
    browCutter->ChangeParticlesColor(c);
}

void MainGameManager::RestartLevel() {
    // What is left of the interrupted level must not reach into the new one.
    StopAllRoutines();
    // Must come before LoadLevel, which sets _currentStage to 0 and then resets the progress. With
    // a tool still active, ActiveStage would ask for stage -1 there, and at() would throw.
    PutToolAway();
    // The view change is announced just when the camera was at the face; a restart while the
    // client is still arriving has no close-up to leave.
    if (std::exchange(_isCloseUp, false)) {
        OnChangeCamera.Raise();
        UIManager::Instance->HideGamePlayScreen();
    }
    if (_currentNpc) {
        _currentNpc->Destroy();
    }
    _mainCameraAnimation->Play("CameraZoomOutAnim");
    LoadLevel();
}

// Redraws the make-up alone: the outfit, brows and jewel of the current client stay as DressClient
// left them.
void MainGameManager::SwitchToFantasticSkin() {
    makeupLayerController->GenerateMakeUp(CharType::Fantastic);
}

void MainGameManager::SwitchToRegularSkin() {
    makeupLayerController->GenerateMakeUp(CharType::Regular);
}

}  // namespace game
