#pragma once

#include <memory>
#include <optional>

#include "engine/render/gpu/gpu.h"

namespace engine {

/// A graphics context that needs no window and no display, with its `Gpu`. Its screen keeps the size it is made with.
class OffscreenContext {
public:
    /// Throws `NotSupportedError` where there is no OpenGL ES 3.0.
    explicit OffscreenContext(PixelSize screenSize);

private:
    /// Ending the display ends its context and surface too.
    std::unique_ptr<void, void (*)(void*)> _display;
    std::optional<Gpu> _gpu;
};

}  // namespace engine
