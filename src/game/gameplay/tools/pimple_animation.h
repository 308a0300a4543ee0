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
    engine::Routine RemovePimpleTopC();
    engine::Routine RemovePimpleBottomC();
    /// The base, and the top too when the eraser missed it: no top may be left floating over clear skin.
    void RemoveWhatIsLeft();
    /// Both parts are gone or going, so nothing of the pimple is left to touch.
    bool IsGone() const { return _isTopRemoved && _isBottomRemoved; }

private:
    engine::Routine FadeOut(engine::Ref<engine::MeshRenderer> part) const;

    engine::Ref<engine::MeshRenderer> pimpleTop;
    engine::Ref<engine::MeshRenderer> pimpleBottom;
    /// Fades a second.
    float animationSpeed = 1.0f;

    bool _isTopRemoved = false;
    bool _isBottomRemoved = false;
};

}  // namespace game
