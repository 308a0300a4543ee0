#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_item.h"

namespace engine {

/// Puts a camera's items in the order of drawing, and cuts them into runs that are each drawn in one go. A `DrawList`
/// owns it and arranges its items anew each time it draws them; it keeps its memory.
class DrawOrder {
public:
    /// By sorting, then queue, then rank; small meshes of one material, such as the hairs of a brow, move up to the
    /// first of them to share its draw call.
    void Arrange(std::span<DrawItem> items);

    /// Of the items as last arranged, in order.
    std::span<DrawRun> Runs() { return _runs; }
    std::span<const DrawRun> Runs() const { return _runs; }

private:
    void Sort(std::span<DrawItem> items);

    std::vector<const DrawItem*> _groupLeaders;
    std::vector<DrawRun> _runs;
};

}  // namespace engine
