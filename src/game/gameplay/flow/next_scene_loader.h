#pragma once

#include "engine/scene/component.h"

namespace game {

/// The boot scene's one step: consent first, then the advertising hub, then the game scene. If the privacy flow never
/// allows the start, the boot scene stays.
class NextSceneLoader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NextSceneLoader>& type);

private:
    void OnStart() override;

    int _sceneToLoadIndex = 1;
    /// The least time from the hub's start to the scene load.
    float _delay = 0.0f;
};

}  // namespace game
