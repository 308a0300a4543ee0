/*
 * Runs the stages of a visit, from the close-up to the call that finishes the level. GoToNextStage
 * closes one stage and opens the next through SwitchToMakeUpType, StartStageTransition and
 * BringOutTool; the tools' events then come back through the UpdateStageProgress methods to
 * UpdateAllStageValues, which enables the done button. The shared _currentStage counts the tools
 * brought out. Before BringOutTool raises it, it is the index of the stage about to start;
 * afterwards the running stage is _currentStage - 1.
 */
#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/gameplay/character/npc_animations.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/flow/rend_tex.h"
#include "game/gameplay/tools/brows_controller.h"
#include "game/gameplay/tools/canvas.h"
#include "game/gameplay/tools/cuter.h"
#include "game/gameplay/tools/paint_brush.h"
#include "game/gameplay/tools/pimple_eraser.h"
#include "game/gameplay/tools/pimples_picker.h"
#include "game/screens/device/game_constants.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {
namespace {

constexpr int kFirstAttempt = 0;

// The share of the work at which a stage counts as good enough. Cutting 10 stray hairs passes at
// the seventh, since 7 / 10 reaches 0.7, while an EyeShader stage passes at half.
float DoneThreshold(MakeUpType stage) {
    switch (stage) {
        case MakeUpType::EyeShader:
            return 0.5f;
        case MakeUpType::EyeLiner:
            return 0.6f;
        default:
            return 0.7f;
    }
}

// Converts before dividing, because an integer division would stay at 0 until the whole was
// reached: 3 of 4 gives 0.75, not 0.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void MainGameManager::StartFirstStage() {
    if (_phase != Phase::Arriving) {
        return;
    }
    // Set before GoToNextStage, which returns at once in other phases. It also makes a second call
    // of this method do nothing.
    _phase = Phase::Treating;
    // The photo is taken after half a second and the first tool comes out after a full one, so the
    // tool is not yet active in the picture.
    Start(TakeBeforePhoto());
    _isCloseUp = true;
    OnChangeCamera.Raise();
    _mainCameraAnimation->Play();
    UIManager::Instance->UpdateToolsForLevel(_currentLevelData.makeUpType);
    GoToNextStage();
    _currentNpc->Require<NPCAnimations>().StopMove();
}

engine::Routine MainGameManager::TakeBeforePhoto() {
    co_await engine::WaitSeconds(0.5);
    RendTex::Instance->MakeACameraShot(true);
}

// On entry _currentStage is both the number of stages begun and the index of the next one. With
// three stages, the call at 0 opens stage 0, the call at 1 reports stage 0 as finished and opens
// stage 1, and the call at 3 reports stage 2 and finishes the level without opening another.
void MainGameManager::GoToNextStage() {
    if (_phase != Phase::Treating) {
        return;
    }
    const int level = _sp->CurrentLevel();
    // Lets the new stage set off its own face effect when it reaches its threshold.
    _stageFinished = false;
    if (_currentStage == 0) {
        sdk::BFVL::SendLevelStart(level, kFirstAttempt);
    }
    _isBrowStage = false;
    UIManager::Instance->SetDoneButton(false, false);
    if (_currentStage < _stagesCount) {
        UIManager::Instance->SwitchToStage(_currentStage, StageAt(_currentStage));
    }
    if (_currentStage > 0) {
        sdk::BFVL::SendMatchFinish(level, _currentStage - 1, "Success", kFirstAttempt);
    }
    if (_currentStage == _stagesCount) {
        FinishLevel();
        return;
    }

    sdk::BFVL::SendMatchStart(level, _currentStage, kFirstAttempt);
    _sp->SetMatchesCounter(_sp->MatchesCounter() + 1);
    if (_currentStage != 0) {
        CelebrateSoon(_victoryParticlesStage);
    }
    // Taken first: bringing the tool out counts the stage at once, except for the first, which waits for the camera.
    const int next = _currentStage + 1;
    SwitchToMakeUpType(StageAt(_currentStage));
    // Comes after the switch, because a paint stage has by then added its layer to
    // _alreadyPaintedLayers, and the next stage must be prepared on top of it.
    PrepareStage(next);
    _timeFromStageStart = 0.0f;
    _waitForTutorialShow = true;
}

// Does nothing outside a brow stage. The button is switched off by hand because a progress of 0
// does not do it: UpdateAllStageValues can enable the button but not disable it.
void MainGameManager::RestartStage() {
    if (_isBrowStage) {
        _browsController->ResetBrows();
        UIManager::Instance->SetDoneButton(false, false);
        ResetVars(true);
    }
}

// Empty before the first tool is out, including the second in which the camera approaches, and
// again once a tool is put away. The index is one less than the count because BringOutTool has
// already counted the running stage.
std::optional<MakeUpType> MainGameManager::ActiveStage() const {
    const bool isToolOut = _currentBrush && _currentBrush->IsActiveSelf();
    return isToolOut ? std::optional(StageAt(_currentStage - 1)) : std::nullopt;
}

MakeUpType MainGameManager::StageAt(int index) const {
    return _currentLevelData.makeUpType.at(static_cast<std::size_t>(index));
}

void MainGameManager::SwitchToMakeUpType(MakeUpType makeUpType) {
    using enum MakeupLayerController::Layers;
    MyDebug::Log("[MGM] Switch to stage: " + engine::NameOf(makeUpType));
    _stageProgressToEnableDone = DoneThreshold(makeUpType);
    switch (makeUpType) {
        case MakeUpType::Cutter:
            // A brow stage paints no layer of its own, so the layers finished so far are kept as
            // they are.
            makeupLayerController->KeepPaintedLayers(_alreadyPaintedLayers);
            Canvas::Clear();
            _browsController->EnableBrows();
            _totalCuts = 0;
            StartStageTransition(browCutter->Owner());
            // Must follow StartStageTransition, which stops the brow blinking and would otherwise
            // end it at once.
            outfitChanger->StartBlinking(true);
            _isBrowStage = true;
            return;
        case MakeUpType::Lipstick:
            return StartPaintStage(Lipstick, *lipstick);
        case MakeUpType::EyeLiner:
            return StartPaintStage(Eyeliner, *eyeLiner);
        case MakeUpType::EyeShader:
            return StartPaintStage(Eyeshade, *eyeShader);
        case MakeUpType::PimpleEraser:
            return StartPimpleStage(*pimpleEraser, BlinkingPart::PimplesTop);
        case MakeUpType::PimpleCleaner:
            return StartPimpleStage(*pimpleCleaner, BlinkingPart::PimplesBottom);
    }
    throw engine::ArgumentOutOfRangeError("makeUpType");
}

// Called with the stage after the current one, so after the last stage the index equals
// _stagesCount and there is nothing to prepare. Pimple stages have no make-up to decode, while a
// brow stage needs the layers that are kept under it.
void MainGameManager::PrepareStage(int index) const {
    using enum MakeupLayerController::Layers;
    if (index >= _stagesCount) {
        return;
    }
    switch (StageAt(index)) {
        case MakeUpType::Lipstick:
            return makeupLayerController->PrepareLayer(Lipstick, _alreadyPaintedLayers);
        case MakeUpType::EyeLiner:
            return makeupLayerController->PrepareLayer(Eyeliner, _alreadyPaintedLayers);
        case MakeUpType::EyeShader:
            return makeupLayerController->PrepareLayer(Eyeshade, _alreadyPaintedLayers);
        case MakeUpType::Cutter:
            return makeupLayerController->PrepareKeptLayers(_alreadyPaintedLayers);
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return;
    }
}

void MainGameManager::StartPaintStage(MakeupLayerController::Layers layer, const PaintBrush& brush) {
    // The layer comes with a blank mask of its own, so that clearing afterwards costs nothing.
    makeupLayerController->SwitchToLayer(layer, _alreadyPaintedLayers);
    Canvas::Clear();
    // Added after the switch, so that SwitchToLayer is given just the layers of earlier stages and
    // not the one being started.
    _alreadyPaintedLayers.push_back(layer);
    StartStageTransition(brush.Owner());
}

void MainGameManager::StartPimpleStage(const PimpleEraser& tool, BlinkingPart part) {
    // Both pimple tools count in this one field, so a second pimple stage must start again from
    // zero.
    _pimplesErasedCount = 0;
    StartStageTransition(tool.Owner());
    OnBlink.Raise(part);
}

// The old tool is put away while _currentBrush still refers to it; after the assignment it could
// no longer be reached from here and would stay active. OnNextStage is raised before BringOutTool
// changes the count, so listeners get the index of the starting stage.
void MainGameManager::StartStageTransition(engine::SceneObject& tool) {
    PutToolAway();
    OnNextStage.Raise(_currentStage);
    outfitChanger->StopBrowBlinking();
    _currentBrush = tool;
    Start(BringOutTool(_currentStage == 0));
}

engine::Routine MainGameManager::BringOutTool(bool isFirst) {
    if (isFirst) {
        // The camera is still on its way to the face.
        co_await engine::WaitSeconds(1.0);
    }
    _currentBrush->SetActive(true);
    // The count must rise before the progress is set, since ActiveStage now sees an active tool
    // and looks up _currentStage - 1. For the first stage that would otherwise be -1, and at()
    // would throw.
    ++_currentStage;
    SetCurrentStageProgress(0.0f);
}

void MainGameManager::PutToolAway() {
    if (_currentBrush) {
        _currentBrush->SetActive(false);
    }
}

// Shows the tutorial if the player has not touched the screen within kTimeToShowTutorial of the
// stage's start. A press either cancels the wait or hides the tutorial, and it does not come back
// until GoToNextStage sets the flag again. If the time runs out in the frame of a press, it is
// shown and hidden within that frame.
void MainGameManager::OnFrame() {
    if (_waitForTutorialShow) {
        _timeFromStageStart += engine::Time::Delta();
        if (_timeFromStageStart >= GameConstants::kTimeToShowTutorial) {
            _waitForTutorialShow = false;
            _timeFromStageStart = 0.0f;
            _tutorialObject->SetActive(true);
        }
    }
    if ((_waitForTutorialShow || _tutorialObject->IsActiveSelf()) && engine::Input::PointerWentDown()) {
        _waitForTutorialShow = false;
        _tutorialObject->SetActive(false);
    }
}

void MainGameManager::SetCurrentStageProgress(float progress) {
    _currentStageProgress = progress;
    UpdateAllStageValues();
}

// A progress of 0 is a reset and is not announced as progress. Without an active tool the button
// and the effect are left alone, even if the value is above the threshold.
void MainGameManager::UpdateAllStageValues() {
    if (_currentStageProgress > 0.0f) {
        OnStageProgressed.Raise();
    }
    if (const std::optional<MakeUpType> stage = ActiveStage();
        stage && _currentStageProgress >= _stageProgressToEnableDone) {
        UIManager::Instance->SetDoneButton(true, false);
        // The button is set on each update past the threshold, but the exchange lets the effect
        // through just the first time in a stage.
        if (!std::exchange(_stageFinished, true)) {
            OnFaceAreaEffect.Raise(*stage);
        }
    }
}

// The event carries the hairs of one cut, so they are added up: cuts of 3 and 4 out of 10 make
// 0.7.
void MainGameManager::UpdateStageProgressBrows(int cuts) {
    _totalCuts += cuts;
    SetCurrentStageProgress(Share(_totalCuts, _browsController->CuttablesCount()));
}

// Here the controller returns the progress itself, so nothing is summed in this class.
void MainGameManager::UpdateStageProgressPaint(engine::Vector2 uv) {
    SetCurrentStageProgress(makeupLayerController->UpdateProgress(uv.x, uv.y));
}

// One event stands for one pimple. With five of them, the third gives 0.6 and the fourth 0.8,
// which passes the 0.7 threshold.
void MainGameManager::UpdateStageProgressPimples() {
    ++_pimplesErasedCount;
    SetCurrentStageProgress(Share(_pimplesErasedCount, PimplesController::PimplesCount));
}

// Works on the hairs that should have stayed: losing 5 of 20 gives 0.25. It changes the mood alone
// and does not touch the stage progress.
void MainGameManager::UpdateEmotionState(int uncuts) {
    _totalUncuts += uncuts;
    _badMoodFactor = Share(_totalUncuts, _browsController->UncuttablesCount());
    engine::Log::Info(fmt::format("mood factor: {}", _badMoodFactor));
    OnEmotionStateUpdated.Raise(_badMoodFactor);
}

// The list is taken by value and moved into the callback, which runs after this method has
// returned and so must own what it uses.
void MainGameManager::CelebrateSoon(Objects particles) {
    CallAfter(0.2, [particles = std::move(particles)] {
        Sounds().PlayVictoryFeerverkSound();
        for (const auto& effect : particles) {
            effect->SetActive(true);
        }
    });
}

}  // namespace game
