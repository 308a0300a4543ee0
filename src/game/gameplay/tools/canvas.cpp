#include "game/gameplay/tools/canvas.h"

#include "engine/render/render_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {

const std::shared_ptr<engine::RenderTexture>& Canvas::Texture() {
    if (!canvasTexture) {
        MyDebug::Log("[Canvas] Creating canvas texture");
        canvasTexture = std::make_shared<engine::RenderTexture>(engine::PixelSize{Resolution, Resolution});
    }
    return canvasTexture;
}

void Canvas::Clear() {
    Texture()->Clear();
}

}  // namespace game
