/*
 * Fades the two images of a hint from transparent to opaque over 0.3 seconds on each activation.
 */
#include "game/screens/ui/tutorial_object_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

void TutorialObjectController::Describe(engine::TypeBuilder<TutorialObjectController>& type) {
    type.Field("_handImage", &TutorialObjectController::_handImage).Required();
    type.Field("_bgImage", &TutorialObjectController::_bgImage).Required();
}

void TutorialObjectController::OnActivated() {
    for (const auto& image : {_handImage, _bgImage}) {
        // Without this reset, a second activation would start from the opacity the last fade
        // reached.
        image->SetAlpha(0.0f);
        engine::tween::Fade(image, 1.0f, 0.3f);
    }
}

}  // namespace game
