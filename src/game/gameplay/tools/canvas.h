#pragma once

#include <memory>

#include "engine/math/rect.h"

namespace engine {
class MaskedTexture;
class Texture;
}  // namespace engine

namespace game {

/// The mask that the paint tools stamp into. The face shows the active make-up layer where it is painted. While a
/// layer is painted the mask is the alpha of the change that the layer makes, so that the face reads both at once.
class Canvas {
public:
    /// Stamps are placed and sized in pixels of a mask this many a side, whatever the size of the one painted.
    static constexpr int Resolution = 512;

    static const std::shared_ptr<engine::MaskedTexture>& Texture();
    /// From now on the tools paint into `mask`, which is blank; none for a mask of its own.
    static void PaintInto(std::shared_ptr<engine::MaskedTexture> mask);
    static void Clear();
    /// Stamps `brush` over `area`, in pixels of a mask of `Resolution` a side.
    static void Draw(const engine::Rect& area, const engine::Texture& brush);

private:
    static inline std::shared_ptr<engine::MaskedTexture> canvasTexture;
    static inline std::shared_ptr<engine::MaskedTexture> paintedMask;
    /// Whether nothing was drawn into the mask since it was made or cleared, when clearing it would only hand the
    /// device every level again for nothing.
    static inline bool isBlank = true;
};

}  // namespace game
