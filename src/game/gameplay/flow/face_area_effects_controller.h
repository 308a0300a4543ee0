#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/gameplay/flow/levels_settings.h"

namespace engine {
class Camera;
}

namespace game {

/// Sparkles over the part of the face whose stage has just become good enough.
class FaceAreaEffectsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FaceAreaEffectsController>& type);

    void Activate(MakeUpType type);

private:
    using Pivots = std::vector<engine::Ref<engine::SceneObject>>;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    const Pivots& PivotsOf(MakeUpType type) const;

    Pivots _eyesPivots;
    Pivots _browsPivots;
    Pivots _mouthPivots;
    Pivots _facePivots;
    engine::Ref<engine::SceneObject> _particleTemplate;

    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
