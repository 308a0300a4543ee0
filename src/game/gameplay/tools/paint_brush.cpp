/*
 * Casts a ray from the tool to the face and stamps the brush texture into the canvas where it
 * hits, then tells the listeners the spot.
 */
#include "game/gameplay/tools/paint_brush.h"

#include "engine/physics/physics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/tools/canvas.h"

namespace game {

void PaintBrush::Describe(engine::TypeBuilder<PaintBrush>& type) {
    type.Field("brushSize", &PaintBrush::brushSize).Range(0.01, 1000);
    type.Field("brushTexture", &PaintBrush::brushTexture).Required();
}

bool PaintBrush::Affect() {
    const std::optional<engine::RayHit> hit = engine::Physics::RayCast(RayToFace());
    // A tool held still hits the same spot each time, and is neither stamped nor reported again.
    if (!hit || hit->collider->Owner().Tag() != "Player" ||
        engine::Approximately(hit->textureCoordinate, previousPaintSpot)) {
        return false;
    }
    previousPaintSpot = hit->textureCoordinate;
    Draw(previousPaintSpot);
    OnPaint.Raise(previousPaintSpot);
    return true;
}

void PaintBrush::Draw(engine::Vector2 uv) const {
    const engine::Vector2 centre = uv * static_cast<float>(Canvas::Resolution);
    // Half the stamp's width and height: a texture 64 wide with brushSize 4 gives 16 to each side
    // of the centre, 32 in all.
    const engine::Vector2 halfSize = engine::Vector2(brushTexture->Width(), brushTexture->Height()) / brushSize;
    Canvas::Draw({centre - halfSize, centre + halfSize}, *brushTexture);
}

}  // namespace game
