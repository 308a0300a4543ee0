#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/gameplay/tools/brush_affector.h"

namespace engine {
class Texture;
}

namespace game {

/// The effect of the eye-shadow brush, the eyeliner and the lipstick: stamps the mask where the tool is over the face.
class PaintBrush final : public BrushAffector {
public:
    static void Describe(engine::TypeBuilder<PaintBrush>& type);

    bool Affect() override;

    /// With the texture coordinate of each stamp.
    engine::Event<engine::Vector2> OnPaint;

private:
    void Draw(engine::Vector2 uv) const;

    /// A divisor: the stamp is 2 / `brushSize` times the size of its texture.
    float brushSize = 1.0f;
    std::shared_ptr<engine::Texture> brushTexture;

    engine::Vector2 previousPaintSpot{};
};

}  // namespace game
