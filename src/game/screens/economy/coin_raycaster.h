#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {
class Camera;
}

namespace game {

/// Picks up the room coin under a tap in the upgrade room. It also fills the pool of flying coins.
class Coin_Raycaster final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Coin_Raycaster>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::LayerMask layerMask;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> uiCoin;
    engine::Ref<engine::Transform> parentCanvas;
};

}  // namespace game
