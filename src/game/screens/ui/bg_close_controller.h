#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Fades a backdrop in over the room for the close-up, in a colour that goes with the walls.
class BGCloseController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BGCloseController>& type);

    void Activate();
    void Deactivate() { FadeTo(0.0f, _timeOut, _easingOut); }

    /// Ignores an index that has no colour.
    void SwitchToColorIndex(int colorIndex);
    void UpColorIndex() { StepColorIndex(1); }
    void DownColorIndex() { StepColorIndex(-1); }
    void DebugSwitchToColor() { SwitchToColorIndex(_debugColorIndex); }

    int currentColorIndex = 0;

private:
    void OnCreated() override;
    void CheckColors() const;
    void StepColorIndex(int step);
    void FadeTo(float alpha, float seconds, engine::Ease ease);

    float _timeIn = 1.0f;
    float _timeOut = 1.5f;
    engine::Ease _easingIn = engine::Ease::OutQuad;
    engine::Ease _easingOut = engine::Ease::OutQuad;
    /// One for each floor-and-walls step. Their alpha is where the fade in starts from.
    std::vector<engine::Color> _bgColors;
    engine::Ref<engine::SpriteRenderer> _sprRend;
    engine::Ref<engine::SpriteRenderer> _firstSprRend;
    int _debugColorIndex = 0;
};

}  // namespace game
