#pragma once

#include <algorithm>

#include "engine/core/service.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The size of the phone's screen, which on the desktop follows the window.
class Screen final : public Service<Screen> {
public:
    explicit Screen(PixelSize size) { Resize(size); }

    static PixelSize Size() { return Current()._size; }
    static int Width() { return Size().width; }
    static int Height() { return Size().height; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    void Resize(PixelSize size) { _size = {std::max(size.width, 1), std::max(size.height, 1)}; }

private:
    PixelSize _size;
};

}  // namespace engine
