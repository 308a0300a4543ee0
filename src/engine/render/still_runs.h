#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_item.h"
#include "engine/render/still_layer.h"

namespace engine {

class SeenItems;

/// Which of a camera's runs can be drawn into its still layer, what of them the layer must hold, and where what is
/// drawn over the layer may change. A `DrawList` owns it and finds them anew in each frame that it draws over a layer;
/// it keeps its memory.
class StillRuns {
public:
    /// Marks the runs that are drawn into the layer, if enough of them stand still to be worth it.
    void Find(const StillLayer& layer, std::span<DrawRun> runs, const SeenItems& items, const View& view);

    /// What the layer must hold, in the order of drawing.
    std::span<const StillLayer::Part> Parts() const { return _parts; }
    /// All that could have stood still, for the layer to remember; after that it has no meaning.
    std::vector<StillLayer::Part>& Candidates() { return _candidates; }
    /// Drawn over the layer, and the same as in the frame before.
    std::span<const StillLayer::Part> Fixed() const { return _fixed; }
    /// Where what else is drawn over the layer may be seen; none if anywhere.
    const std::optional<Rect>& MovingArea() const { return _movingArea; }

private:
    std::vector<StillLayer::Part> _parts;
    std::vector<StillLayer::Part> _candidates;
    std::vector<StillLayer::Part> _fixed;
    std::optional<Rect> _movingArea;
};

}  // namespace engine
