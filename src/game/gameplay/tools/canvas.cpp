#include "game/gameplay/tools/canvas.h"

#include <future>
#include <utility>

#include "engine/render/masked_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {

const std::shared_ptr<engine::MaskedTexture>& Canvas::Texture() {
    if (paintedMask) {
        return paintedMask;
    }
    if (!canvasTexture) {
        MyDebug::Log("[Canvas] Creating canvas texture");
        constexpr engine::PixelSize kSize{Resolution, Resolution};
        std::promise<std::vector<engine::MaskedTexture::Colour>> clear;
        // Made as what it is: a transparent picture of that size, its mip maps and the search for what differs in
        // them would take the frame that first needs the canvas some milliseconds.
        clear.set_value(engine::MaskedTexture::KeptColour(kSize, engine::Pixel(0)));
        canvasTexture = std::make_shared<engine::MaskedTexture>(kSize, clear.get_future());
    }
    return canvasTexture;
}

void Canvas::PaintInto(std::shared_ptr<engine::MaskedTexture> mask) {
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
    mask->Stamp({area.min * scale, area.max * scale}, brush);
    isBlank = false;
}

}  // namespace game
