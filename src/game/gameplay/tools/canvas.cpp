#include "game/gameplay/tools/canvas.h"

#include <algorithm>
#include <future>
#include <utility>

#include "engine/render/masked_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

/// A transparent picture of `size` and its mip maps, as a masked texture keeps their colour: each level all of one.
/// Made as such, since a picture of that size, its mip maps and the search for what differs in them would take the
/// frame that first needs the canvas some milliseconds.
std::vector<engine::MaskedTexture::Colour> ClearColour(engine::PixelSize size) {
    std::vector<engine::MaskedTexture::Colour> levels;
    for (;; size = {std::max(1, size.width / 2), std::max(1, size.height / 2)}) {
        levels.push_back({.outside = engine::Pixel(0), .inside = {}, .picture = {}});
        if (size.width == 1 && size.height == 1) {
            return levels;
        }
    }
}

}  // namespace

const std::shared_ptr<engine::MaskedTexture>& Canvas::Texture() {
    if (paintedMask) {
        return paintedMask;
    }
    if (!canvasTexture) {
        MyDebug::Log("[Canvas] Creating canvas texture");
        constexpr engine::PixelSize kSize{Resolution, Resolution};
        std::promise<std::vector<engine::MaskedTexture::Colour>> clear;
        clear.set_value(ClearColour(kSize));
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
