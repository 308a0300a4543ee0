/*
 * Compares, frame by frame, whether the cutter stage is active with whether the control is shown,
 * and starts a transition only where the two differ. A control on its way out already counts as
 * not shown, so hiding starts once, and a returning stage can interrupt it.
 */
#include "game/screens/ui/brow_stage_control.h"

#include "engine/scene/scene_object.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/ui/btn_scale_script.h"

namespace game {

namespace {

bool IsBrowStageOn() {
    const MainGameManager* manager = MainGameManager::Instance();
    return manager != nullptr && manager->ActiveStage() == MakeUpType::Cutter;
}

}  // namespace

void BrowStageControl::Describe(engine::TypeBuilder<BrowStageControl>& type) {
    type.Field("_control", &BrowStageControl::_control).Required();
}

void BrowStageControl::OnActivated() {
    // The screen opens before the first tool is out.
    _control->Owner().SetActive(false);
}

void BrowStageControl::OnFrame() {
    const bool isWanted = IsBrowStageOn();
    if (isWanted && !_control->IsShown()) {
        _control->Appear();
    } else if (!isWanted && _control->IsShown()) {
        _control->Disappear();
    }
}

}  // namespace game
