/*
 * Ties five outline objects to the irritation events, which reach ShowHint and HideHint while the
 * component is active. Those two work through the single-outline setters. OnStart hides the
 * outlines, so any left active in the scene do not linger.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "game/gameplay/tools/positional_irritant.h"

namespace game {

/// Outlines the area to paint while the finger is down. The outlines are this object's children.
class Hints final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Hints>& type);

    void ShowHint(int side, FacePart affectedFacePart);
    void HideHint(FacePart affectedPart);
    // Reaches all children, even one that none of the five fields refers to.
    void HideAllHints() { Owner().SetChildrenActive(false); }

    void SetActiveLeftEyeHint(bool isActive) { leftEyeHint->SetActive(isActive); }
    void SetActiveRightEyeHint(bool isActive) { rightEyeHint->SetActive(isActive); }
    void SetActiveLeftEyelineHint(bool isActive) { leftEyelineHint->SetActive(isActive); }
    void SetActiveRightEyelineHint(bool isActive) { rightEyelineHint->SetActive(isActive); }
    void SetActiveMouthHint(bool isActive) { mouthHint->SetActive(isActive); }

private:
    void OnActivated() override;
    void OnStart() override { HideAllHints(); }
    void OnDeactivated() override;

    // Describe marks the five references as required, and the setters use them without a null
    // check.
    engine::Ref<engine::SceneObject> leftEyeHint;
    engine::Ref<engine::SceneObject> rightEyeHint;
    engine::Ref<engine::SceneObject> leftEyelineHint;
    engine::Ref<engine::SceneObject> rightEyelineHint;
    engine::Ref<engine::SceneObject> mouthHint;
};

}  // namespace game
