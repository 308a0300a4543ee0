/*
 * Shows one figure per client of a day, with marks for the special ones, and follows the progress
 * through them. InitWithDay clears the strip before it switches on the slots the day needs, and
 * SwitchToCharIndex then sets which are filled or dimmed. The figures, marks and widths are
 * parallel lists, so one slot number is valid in all of them. Each activation also schedules a
 * short pop of the current client's figure.
 */
#include "game/screens/ui/day_block_controller.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"

namespace game {

void DayBlockController::Describe(engine::TypeBuilder<DayBlockController>& type) {
    type.Field("_figures", &DayBlockController::_figures).Required();
    type.Field("_filledFigures", &DayBlockController::_filledFigures).Required();
    type.Field("_diamondObjects", &DayBlockController::_diamondObjects).Required();
    type.Field("_questObjects", &DayBlockController::_questObjects).Required();
    type.Field("_downBlockSizes", &DayBlockController::_downBlockSizes).Required();
    type.Field("_downBlockTr", &DayBlockController::_downBlockTr).Required();
    type.Field("_dayText", &DayBlockController::_dayText).Required();
    type.Check(&DayBlockController::CheckSlots);
}

void DayBlockController::CheckSlots() const {
    for (const std::size_t count :
         {_filledFigures.size(), _diamondObjects.size(), _questObjects.size(), _downBlockSizes.size()}) {
        if (count != _figures.size()) {
            throw engine::DataError("the figures, marks and sizes must be equally many");
        }
    }
    // Checking the days up front lets InitWithDay index the slots without a bounds check of its
    // own.
    for (const LevelsSettings::DayCharsData& day : LevelsSettings::Instance().daysSettings) {
        if (day.charTypes.size() > _figures.size()) {
            throw engine::DataError(
                fmt::format("the day strip has no room for a day of {} levels", day.charTypes.size()));
        }
    }
}

void DayBlockController::OnActivated() {
    GetTransform().SetLocalScale(0.0f);
    engine::tween::Scale(GetTransform(), 1.0f, 0.3f).Ease(engine::Ease::OutBack);
    // A strip that is reopened within the second would otherwise point the client out twice.
    _pointingOut.Cancel();
    _pointingOut = CallAfter(1.0, [this] { PointOutCurrentClient(); }, engine::TimeBase::Real);
}

void DayBlockController::PointOutCurrentClient() {
    const auto slot = static_cast<std::size_t>(Progress().LevelIndexInDayType());
    // The strip may have been hidden during the delay. A negative level index becomes a huge slot
    // number and is rejected as well.
    if (!IsActive() || slot >= _figures.size()) {
        return;
    }
    Sounds().PlayButtonSound();
    _figures[slot]->GetTransform().SetLocalScale(1.5f);
    engine::tween::Scale(_figures[slot]->GetTransform(), 1.0f, 0.3f);
}

void DayBlockController::InitWithDay(const LevelsSettings::DayCharsData& day) {
    DisableAll();
    // A day of three clients takes entry 2. For an empty day the subtraction wraps round, and at()
    // throws.
    _downBlockTr->SetSize({_downBlockSizes.at(day.charTypes.size() - 1), _downBlockTr->Size().y});
    // Days are stored from 0, so day 0 reads "DAY 1"; the long long operand keeps the sum from
    // overflowing an int.
    _dayText->SetText(fmt::format("DAY {}", Progress().CurrentDay() + 1LL));
    for (std::size_t i = 0; i < day.charTypes.size(); ++i) {
        _figures[i]->Owner().SetActive(true);
        switch (day.charTypes[i]) {
            case CharType::Regular:
                break;
            case CharType::WithJewelry:
                _diamondObjects[i]->SetActive(true);
                break;
            case CharType::Fantastic:
                _questObjects[i]->SetActive(true);
                break;
            default:
                throw engine::ArgumentOutOfRangeError("charType");
        }
    }
}

void DayBlockController::DisableAll() {
    for (std::size_t i = 0; i < _figures.size(); ++i) {
        _figures[i]->Owner().SetActive(false);
        _filledFigures[i]->SetActive(false);
        _diamondObjects[i]->SetActive(false);
        _questObjects[i]->SetActive(false);
    }
}

void DayBlockController::SwitchToCharIndex(int charIndex, bool /*withAnimation*/) {
    for (std::size_t i = 0; i < _figures.size(); ++i) {
        // With index 1 of three, figure 0 is filled, figure 1 is opaque and figure 2 is dimmed to
        // 0.7. The sign-aware comparisons keep a negative index below every slot, so nothing is
        // filled and all are dimmed.
        _filledFigures[i]->SetActive(std::cmp_less(i, charIndex));
        _figures[i]->SetAlpha(std::cmp_greater(i, charIndex) ? 0.7f : 1.0f);
    }
}

}  // namespace game
