#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/screen.h"
#include "engine/math/rect.h"

namespace engine {

/// A few rectangles of a target's pixels that together cover all the areas added to them, gathered on a grid of tiles
/// so that many small areas, such as a stroke's or those along an outline, need few rectangles and cover little more
/// than themselves. It keeps its memory.
class PixelPatches {
public:
    /// Of this size on a side, in pixels.
    static constexpr int kTile = 16;

    /// Forgets what was added, for a target of `size` pixels.
    void Begin(PixelSize size);
    /// Given in the target's pixels; what lies beyond it is left out.
    void Add(const Rect& area);
    bool IsEmpty() const { return _isEmpty; }
    /// Of the target, in pixels.
    Vector2 Size() const { return {_size.width, _size.height}; }
    /// At most `most` rectangles, of whole tiles but for the target's edges, that cover every tile that an area
    /// touched. Where that needs more, the two whose joint box adds the fewest pixels are replaced by it, until few
    /// enough are left; they may then overlap.
    std::span<const Rect> Rects(std::size_t most);

private:
    PixelSize _size{0, 0};
    int _columns = 0;
    int _rows = 0;
    bool _isEmpty = true;
    /// By row, then column: whether an area touched the tile.
    std::vector<bool> _touched;
    std::vector<Rect> _rects;
    /// By rectangle, while they are joined: the least cost of joining it to another, and which.
    std::vector<std::pair<float, std::size_t>> _partners;
};

}  // namespace engine
