#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {
class MaskedTexture;
class Texture;
}  // namespace engine

namespace game {

/// The make-up on a face as two pictures, so that the face is drawn from those rather than from the face, three
/// layers and the paint mask. Each mip map level is laid together from the same level of each picture, so
/// that the face looks as it did when the shader laid them together.
class MakeupFold {
public:
    using Levels = std::vector<engine::Bitmap>;

    /// What the face shows: the layers in their order, each whole, or through the mask if it is `active` (1 to 3; 0
    /// for none).
    struct Look {
        bool operator==(const Look&) const = default;

        std::shared_ptr<engine::Texture> face;
        std::array<std::shared_ptr<engine::Texture>, 3> layers;
        std::array<bool, 3> isWhole{};
        int active = 0;
    };

    /// Its change at full paint, d in -1 to 1, is kept as 128 + 127 d, so that no change is exact.
    static constexpr float kChangeScale = 127.0f;
    static constexpr int kNoChange = 128;

    /// Reads the pictures that `look` needs now, and lays them together on another thread. Its textures wait for that
    /// only when they are first drawn or read.
    static MakeupFold Make(const Look& look);
    /// The levels of `face` with the whole layers over them, and what the active layer adds at full paint, with an
    /// empty mask.
    static std::array<Levels, 2> Lay(const Levels& face, const std::array<const Levels*, 3>& layers,
                                     std::array<bool, 3> isWhole, int active);

    /// Colour: the face with its whole layers; alpha: 1 less the lipstick's cover, which its highlight follows, and
    /// which the mask thins while the lipstick is painted.
    std::shared_ptr<engine::Texture> face;
    /// Colour: the change that the active layer makes where it is painted; alpha: the mask, which the tools paint.
    /// None while no layer is painted.
    std::shared_ptr<engine::MaskedTexture> paint;
};

}  // namespace game
