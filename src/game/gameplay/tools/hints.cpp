/*
 * Switches outlines on and off as PositionalIrritant reports that irritation starts or stops. For
 * the paired parts, the sign of the side picks one outline and the same call turns the other off.
 * The mouth has a single outline, so its side is ignored.
 */
#include "game/gameplay/tools/hints.h"

namespace game {

void Hints::Describe(engine::TypeBuilder<Hints>& type) {
    type.Field("leftEyeHint", &Hints::leftEyeHint).Required();
    type.Field("rightEyeHint", &Hints::rightEyeHint).Required();
    type.Field("leftEyelineHint", &Hints::leftEyelineHint).Required();
    type.Field("rightEyelineHint", &Hints::rightEyelineHint).Required();
    type.Field("mouthHint", &Hints::mouthHint).Required();
}

void Hints::ShowHint(int side, FacePart affectedFacePart) {
    if (affectedFacePart == FacePart::EyeLine) {
        // A side of 1 lights the right and clears the left, -1 does the reverse, and 0 clears
        // both, which HideHint relies on.
        SetActiveRightEyelineHint(side > 0);
        SetActiveLeftEyelineHint(side < 0);
    } else if (affectedFacePart == FacePart::Eyes) {
        SetActiveRightEyeHint(side > 0);
        SetActiveLeftEyeHint(side < 0);
    } else {
        SetActiveMouthHint(true);
    }
}

void Hints::HideHint(FacePart affectedPart) {
    // Lips need their own branch, because ShowHint lights the mouth whatever the side.
    if (affectedPart == FacePart::Lips) {
        SetActiveMouthHint(false);
    } else {
        ShowHint(/*neither side*/ 0, affectedPart);
    }
}

void Hints::OnActivated() {
    PositionalIrritant::OnIrritationOccured.Subscribe(this, &Hints::ShowHint);
    PositionalIrritant::OnIrritationStopped.Subscribe(this, &Hints::HideHint);
}

void Hints::OnDeactivated() {
    PositionalIrritant::OnIrritationOccured.Unsubscribe(this, &Hints::ShowHint);
    PositionalIrritant::OnIrritationStopped.Unsubscribe(this, &Hints::HideHint);
}

}  // namespace game
