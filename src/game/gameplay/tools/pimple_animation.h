#pragma once

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// One pimple, on the object that carries its collider. The eraser takes its top and the cleaner its base.
class PimpleAnimation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PimpleAnimation>& type);

    void RemovePimpleTop() { Start(RemovePimpleTopC()); }
    void RemovePimpleBottom() { Start(RemovePimpleBottomC()); }
    engine::Routine RemovePimpleTopC() { return FadeOut(pimpleTop); }
    engine::Routine RemovePimpleBottomC() { return FadeOut(pimpleBottom); }

private:
    engine::Routine FadeOut(engine::Ref<engine::MeshRenderer> part) const;

    engine::Ref<engine::MeshRenderer> pimpleTop;
    engine::Ref<engine::MeshRenderer> pimpleBottom;
    /// Fades a second.
    float animationSpeed = 1.0f;
};

}  // namespace game
