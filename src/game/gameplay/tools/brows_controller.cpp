/*
 * Counts, shows and hides the two groups of hairs of a brow preset, where a hair is a direct child
 * of its group. The check demands hairs in both groups.
 */
#include "game/gameplay/tools/brows_controller.h"

#include "engine/scene/scene_object.h"

namespace game {

void BrowsController::Describe(engine::TypeBuilder<BrowsController>& type) {
    type.Field("browsCuttable", &BrowsController::browsCuttable).Required();
    type.Field("browsUncuttable", &BrowsController::browsUncuttable).Required();
    type.Check(&BrowsController::CheckHairs);
}

void BrowsController::CheckHairs() const {
    if (CuttablesCount() == 0 || UncuttablesCount() == 0) {
        throw engine::DataError("a brow preset needs both stray hairs and shape hairs");
    }
    // Totals are compared, so 30 shape hairs need 30 counters in their group. Cuter requires a
    // counter on the hair that it wears.
    if (std::ssize(browsUncuttable->GetAllBelow<UncutBrowStepsCounter>()) != UncuttablesCount()) {
        throw engine::DataError("each shape hair needs an UncutBrowStepsCounter");
    }
}

int BrowsController::CuttablesCount() const {
    return browsCuttable->ChildCount();
}

int BrowsController::UncuttablesCount() const {
    return browsUncuttable->ChildCount();
}

void BrowsController::EnableBrows() {
    browsCuttable->SetChildrenActive(true);
    browsUncuttable->SetChildrenActive(true);
}

void BrowsController::DisableBrows() {
    // Shape hairs are left as they are, so those already worn away stay hidden.
    browsCuttable->SetChildrenActive(false);
}

void BrowsController::ResetBrows() {
    // Coming back restarts a hair's counter, so the damaged ones must leave first.
    browsUncuttable->SetChildrenActive(false);
    EnableBrows();
}

}  // namespace game
