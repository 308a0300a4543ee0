#include "game/gameplay/tools/canvas.h"

#include <utility>

#include "engine/render/render_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {

const std::shared_ptr<engine::RenderTexture>& Canvas::Texture() {
    if (paintedMask) {
        return paintedMask;
    }
    if (!canvasTexture) {
        MyDebug::Log("[Canvas] Creating canvas texture");
        canvasTexture = std::make_shared<engine::RenderTexture>(engine::PixelSize{Resolution, Resolution});
    }
    return canvasTexture;
}

void Canvas::PaintInto(std::shared_ptr<engine::RenderTexture> mask) {
    if (paintedMask != mask) {
        paintedMask = std::move(mask);
        isBlank = paintedMask != nullptr;
    }
}

void Canvas::Clear() {
    if (!std::exchange(isBlank, true)) {
        Texture()->Clear();
    }
}

void Canvas::Draw(const engine::Rect& area, const engine::Texture& brush) {
    const auto& mask = Texture();
    const engine::Vector2 scale = engine::Vector2(mask->Width(), mask->Height()) / static_cast<float>(Resolution);
    mask->DrawTexture({area.min * scale, area.max * scale}, brush);
    isBlank = false;
}

}  // namespace game
