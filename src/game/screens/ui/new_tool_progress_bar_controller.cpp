/*
 * Fills a bar and its percentage in small timed steps, then gives the whole object a short bounce
 * and reports the end. AnimateCapProcentProgress stores the callback and starts the Fill routine,
 * which draws each step through SetProgress.
 */
#include "game/screens/ui/new_tool_progress_bar_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void NewToolProgressBarController::Describe(engine::TypeBuilder<NewToolProgressBarController>& type) {
    type.Field("_procentText", &NewToolProgressBarController::_procentText).Required();
    type.Field("_progressImage", &NewToolProgressBarController::_progressImage).Required();
    type.Field("_toolImage", &NewToolProgressBarController::_toolImage).Required();
}

void NewToolProgressBarController::AnimateCapProcentProgress(float from, float to,
                                                             std::shared_ptr<engine::Sprite> toolSpr,
                                                             engine::Action callback) {
    // Stored before the routine starts, because Fill reads the member only at its end.
    _callback = std::move(callback);
    _toolImage->SetSprite(std::move(toolSpr));
    Start(Fill(from, to));
}

void NewToolProgressBarController::SetProgress(float value) {
    // Values are fractions of one: 0.25 shows "25%" and fills a quarter.
    _procentText->SetText(std::to_string(engine::RoundToInt(value * 100.0f)) + "%");
    _progressImage->SetFillAmount(value);
}

engine::Routine NewToolProgressBarController::Fill(float from, float to) {
    // Twenty waits of 0.015 make about 0.3 seconds at the least. The last step is 20 / 20, so the
    // bar ends on `to`.
    constexpr int kSteps = 20;
    SetProgress(from);
    for (int step = 1; step <= kSteps; ++step) {
        co_await engine::WaitSeconds(0.015);
        SetProgress(engine::Lerp(from, to, static_cast<float>(step) / kSteps));
    }
    GetTransform().SetLocalScale(1.05f);
    engine::tween::Scale(GetTransform(), 1.0f, 0.15f).OnComplete(_callback);
}

}  // namespace game
