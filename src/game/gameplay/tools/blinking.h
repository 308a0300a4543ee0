#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/gameplay/tools/blinking_part.h"

namespace engine {
class Material;
}

namespace game {

/// On the client: pulses a material through the stage that treats it, and then switches itself off.
class Blinking final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Blinking>& type);

    void StartBlinking(BlinkingPart part);
    void StopBlinking(int stage);
    /// Takes the material's present colour as its normal one.
    void UpdateColors();

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::shared_ptr<engine::Material> material;
    engine::Color highLightColor;
    BlinkingPart blinkingPart = BlinkingPart::Brows;

    engine::Color startColor;
    engine::RoutineHandle blinkRoutine;
};

}  // namespace game
