/*
 * Drives a strip with one slot for each tool of a level. InitWithTools resets the strip, switches
 * on as many slots as there are tools and enters stage 0. Each NextStage then raises _activeIndex,
 * and SwitchToStageIndex gives the passed slots the finished look and marks the current one. Only
 * InitWithTools takes the finished look off again, so it must run before the strip is reused.
 */
#include "game/screens/ui/tool_progress_bar_controller.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void ToolProgressBarController::Describe(engine::TypeBuilder<ToolProgressBarController>& type) {
    type.Field("_bgImages", &ToolProgressBarController::_bgImages).Required();
    type.Field("_currentImages", &ToolProgressBarController::_currentImages).Required();
    type.Field("_toolImages", &ToolProgressBarController::_toolImages).Required();
    type.Field("_finishedSprite", &ToolProgressBarController::_finishedSprite).Required();
    type.Field("_tray", &ToolProgressBarController::_tray);
    type.Field("_trayWidths", &ToolProgressBarController::_trayWidths);
    type.Field("_objects", &ToolProgressBarController::_objects).Required();
    type.Field("_lines", &ToolProgressBarController::_lines).Required();
    type.Check(&ToolProgressBarController::CheckSlots);
}

void ToolProgressBarController::CheckSlots() const {
    // Lines lie between slots, so five slots need four lines: 4 + 1 = 5. A strip without slots
    // fails as well, since 0 + 1 is not 0.
    for (const std::size_t count : {_bgImages.size(), _currentImages.size(), _toolImages.size(), _lines.size() + 1}) {
        if (count != _objects.size()) {
            throw engine::DataError("each slot needs its three images, and a line to the next one");
        }
    }
    if (_tray && _trayWidths.size() != _objects.size()) {
        throw engine::DataError("the tray needs a width for each count of slots");
    }
}

void ToolProgressBarController::InitWithTools(std::span<const MakeUpType> tools) {
    _activeIndex = 0;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->SetActive(i < tools.size());
        _bgImages[i]->SetOverrideSprite(nullptr);
        if (i < tools.size()) {
            _toolImages[i]->SetSprite(LevelsSettings::Instance().GetPicForTool(tools[i]));
        }
        if (i > 0) {
            _lines[i - 1]->SetActive(i < tools.size());
        }
    }
    if (_tray && !tools.empty()) {
        // The widths start at one slot, hence the - 1: three tools take entry 2. The minimum keeps
        // a longer tool list on the last entry, and the test for empty keeps the subtraction from
        // wrapping around.
        const float width = _trayWidths.at(std::min(tools.size(), _trayWidths.size()) - 1);
        _tray->SetSize({width, _tray->Size().y});
    }
    SwitchToStageIndex(0);
}

// Leaves _activeIndex alone, so a direct call does not change where NextStage continues.
void ToolProgressBarController::SwitchToStageIndex(int ind) {
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        // The std::cmp functions compare a signed with an unsigned number by value. A negative
        // index therefore finishes no slot, and one past the end finishes them all.
        if (std::cmp_less(i, ind)) {
            _bgImages[i]->SetOverrideSprite(_finishedSprite);
        }
        const bool isCurrent = std::cmp_equal(i, ind);
        _currentImages[i]->Owner().SetActive(isCurrent);
        if (isCurrent) {
            engine::Transform& tool = _toolImages[i]->GetTransform();
            engine::tween::Sequence(this)
                .Then(engine::tween::Scale(tool, 1.5f, 0.2f))
                .Then(engine::tween::Scale(tool, 1.0f, 0.3f));
        }
    }
}

}  // namespace game
