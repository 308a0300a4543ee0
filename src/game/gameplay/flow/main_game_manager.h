#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "foundation/singletons/bf_singleton.h"
#include "game/gameplay/flow/levels_settings.h"
#include "game/gameplay/tools/blinking_part.h"
#include "game/gameplay/tools/makeup_layer_controller.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class BrowsController;
class Cuter;
class JewelsController;
class OutiftChanger;
class PaintBrush;
class PimpleEraser;
class PimplesPicker;
class StatePersister;

/// One client's visit, from her arrival through the stages to the win screen and the next client. Lives in the game
/// scene. The level set-up, the stages and the win sequence each have a file of their own.
class MainGameManager final : public foundation::BFSingleton<MainGameManager> {
public:
    static void Describe(engine::TypeBuilder<MainGameManager>& type);

    /// The view changes between the room and the close-up.
    static inline engine::Event<> OnChangeCamera;
    /// With the share of the brow shape that is lost.
    static inline engine::Event<float> OnEmotionStateUpdated;
    /// With the index of the stage that starts, or the number of stages when the level ends.
    static inline engine::Event<int> OnNextStage;
    static inline engine::Event<BlinkingPart> OnBlink;
    static inline engine::Event<> OnStageProgressed;
    /// Once a stage, when it first reaches its threshold.
    static inline engine::Event<MakeUpType> OnFaceAreaEffect;

    void StartFirstStage();
    void GoToNextStage();
    /// Brings the brows back. Only a brow stage can be restarted.
    void RestartStage();

    // The two answers to the jewelry offer.
    void ApplyJewelry();
    void SkipJewelry();

    /// Sends the client away and brings in the one of the saved level, which the screens have advanced.
    void NextLevel();

    // For the debug panel.
    void RestartLevel();
    void SwitchToFantasticSkin();
    void SwitchToRegularSkin();

    void ChangeCuterParticlesColor(engine::Color c);

    /// The stage whose tool is out.
    std::optional<MakeUpType> ActiveStage() const;
    float CurrentStageProgress() const { return _currentStageProgress; }
    void SetCurrentStageProgress(float progress);

    // The current client's components set these when they are created.
    engine::Ref<PimplesPicker> pimplesPicker;
    engine::Ref<OutiftChanger> outfitChanger;
    engine::Ref<JewelsController> jewelsController;

private:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    enum class Phase { Arriving, Treating, Won, Leaving };

    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void CheckClient() const;
    void CheckJewelPictures() const;

    void LoadLevel();
    void DressClient(CharType charType);
    void EnableBrowsAndPimplesIfNeeded();
    void ResetVars(bool browsRestart);

    engine::Routine TakeBeforePhoto();
    MakeUpType StageAt(int index) const;
    void SwitchToMakeUpType(MakeUpType makeUpType);
    /// Has the make-up of stage `index`, if it paints, decoded while the stages before it are played.
    void PrepareStage(int index) const;
    void StartPaintStage(MakeupLayerController::Layers layer, const PaintBrush& brush);
    void StartPimpleStage(const PimpleEraser& tool, BlinkingPart part);
    void StartStageTransition(engine::SceneObject& tool);
    engine::Routine BringOutTool(bool isFirst);
    void PutToolAway();
    void UpdateAllStageValues();
    void UpdateStageProgressBrows(int cuts);
    void UpdateStageProgressPaint(engine::Vector2 uv);
    void UpdateStageProgressPimples();
    void UpdateEmotionState(int uncuts);
    void CelebrateSoon(Objects particles);

    void FinishLevel();
    engine::Routine PerformWinActions(int actionsCount);
    engine::Routine LoadNextLevelSoon();

    std::shared_ptr<MakeupLayerController> makeupLayerController;
    engine::Ref<engine::SceneObject> npcTemplate;
    engine::Ref<engine::SceneObject> _likeEffectTemplate;
    engine::Ref<Cuter> browCutter;
    engine::Ref<PaintBrush> eyeShader;
    engine::Ref<PaintBrush> eyeLiner;
    engine::Ref<PaintBrush> lipstick;
    engine::Ref<PimpleEraser> pimpleEraser;
    engine::Ref<PimpleEraser> pimpleCleaner;
    Objects _victoryParticles;
    Objects _victoryParticlesStage;
    engine::Ref<engine::SceneObject> _tutorialObject;

    engine::Ref<StatePersister> _sp;
    engine::Ref<engine::ClipPlayer> _mainCameraAnimation;

    Phase _phase = Phase::Arriving;
    int _level = 0;
    LevelsSettings::OneLevelData _currentLevelData;
    int _stagesCount = 0;
    engine::Ref<engine::SceneObject> _currentNpc;
    engine::Ref<engine::SceneObject> _previousNpc;
    engine::Ref<BrowsController> _browsController;
    std::vector<MakeupLayerController::Layers> _alreadyPaintedLayers;
    int _totalUncuts = 0;
    float _badMoodFactor = 0.0f;
    int _currentJewelryIndex = -1;
    bool _canContinueAfterJewelryReward = false;
    bool _isCloseUp = false;

    /// The number of stages whose tool has been brought out.
    int _currentStage = 0;
    engine::Ref<engine::SceneObject> _currentBrush;
    bool _isBrowStage = false;
    float _currentStageProgress = 0.0f;
    float _stageProgressToEnableDone = 1.0f;
    bool _stageFinished = false;
    int _totalCuts = 0;
    int _pimplesErasedCount = 0;
    float _timeFromStageStart = 0.0f;
    bool _waitForTutorialShow = false;
};

}  // namespace game
