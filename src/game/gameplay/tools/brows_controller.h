#pragma once

#include "engine/scene/component.h"

namespace game {

/// On each hair of the brows' shape: how much more of the trimmer it can take.
class UncutBrowStepsCounter final : public engine::Component {
public:
    static constexpr int kCutSteps = 15;

    int cutSteps = kCutSteps;

private:
    void OnActivated() override { cutSteps = kCutSteps; }
};

/// One brow preset: stray hairs to trim, and the hairs of the wanted shape. Each hair is an object.
class BrowsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrowsController>& type);

    int CuttablesCount() const;
    int UncuttablesCount() const;

    void EnableBrows();
    /// Hides only the strays, which leaves tidy brows.
    void DisableBrows();
    /// Every hair is back, and whole.
    void ResetBrows();

private:
    void CheckHairs() const;

    engine::Ref<engine::SceneObject> browsCuttable;
    engine::Ref<engine::SceneObject> browsUncuttable;
};

}  // namespace game
