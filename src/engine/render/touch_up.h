#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_item.h"
#include "engine/render/pixel_patches.h"
#include "engine/render/still_layer.h"

namespace engine {

class SeenItems;
struct View;

/// Brings a copy of a still layer up to date where the masks of parts that it holds were painted since it was drawn,
/// by drawing those parts again over it, only in the patches of pixels where what changed can be seen. Being opaque
/// and drawn with the rest of the layer, each part shows where it is the nearest, which the copied depth tells as
/// drawing the layer anew would. A `DrawList` owns it; it keeps its memory.
class TouchUp {
public:
    /// Whether the layer can be touched up to show `parts`, the still ones of its runs in order, and is worth it:
    /// if so, the patches and the items to draw in them are found, for `Area` and `Draw`.
    bool Find(const StillLayer& layer, const StillLayer::Setting& setting, std::span<const StillLayer::Part> parts,
              std::span<const DrawRun> runs, const SeenItems& items);
    /// The box of the patches, empty if nothing changed where it can be seen.
    Rect Area() const;
    /// Draws the painted items again within the box of the patches, over a copy of the layer there, and leaves the
    /// device limited to that box.
    void Draw(const SeenItems& items, const View& view);

private:
    /// Joins the two of `_ranges` that follow one another with the fewest triangles between them, drawing those too;
    /// false if none follow one another.
    bool JoinNearest();

    std::vector<std::size_t> _painted;
    PixelPatches _patches;
    std::span<const Rect> _rects;
    std::vector<const DrawItem*> _items;
    /// Of the masks of `_items`.
    std::vector<Vector2> _texels;
    std::vector<IndexRange> _ranges;
};

}  // namespace engine
