#include "game/gameplay/tools/canvas.h"

#include <future>
#include <utility>

#include "engine/render/masked_texture.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

/// The levels of a transparent picture of `size` and its mip maps.
std::vector<engine::Bitmap> ClearLevels(engine::PixelSize size) {
    std::vector<engine::Bitmap> levels{engine::Bitmap(size)};
    while (levels.back().Width() > 1 || levels.back().Height() > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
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
        clear.set_value(engine::MaskedTexture::KeptColour(ClearLevels(kSize)));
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
