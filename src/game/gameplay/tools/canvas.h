#pragma once

#include <memory>

namespace engine {
class RenderTexture;
}

namespace game {

/// The mask that the paint tools stamp into. The face shows the active make-up layer where it is painted.
class Canvas {
public:
    static constexpr int Resolution = 512;

    static const std::shared_ptr<engine::RenderTexture>& Texture();
    static void Clear();

private:
    static inline std::shared_ptr<engine::RenderTexture> canvasTexture;
};

}  // namespace game
