#pragma once

#include <cstddef>
#include <span>

#include "engine/render/bounds.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/sorting_key.h"

namespace engine {

class MeshRenderer;

/// How a part of a mesh is drawn.
struct PartDrawing {
    /// From the mesh's own buffer, moved by the device.
    bool isOnDevice = false;
    /// Moved on the processor, and merged in the world.
    bool isOnProcessor = false;
    /// Moves up to the first one of its surface, to be drawn after it, merged where it can.
    bool isGrouped = false;
    /// From the mesh at rest to the world, by joint, if they move it.
    std::span<const Matrix4> joints;
};

/// One thing that a camera sees: a part of a mesh, or geometry filled in the world. `SeenItems` makes and holds them
/// for one camera at a time; the renderers, parts and materials that they point at must last until it is drawn.
struct DrawItem {
    Surface surface;
    SortingKey sorting;
    /// Rises in the order of drawing: with the distance if opaque, against it if blended.
    float rank = 0.0f;
    /// Breaks ties.
    std::size_t number = 0;
    /// The number of the first of the items that are drawn together with this one.
    std::size_t group = 0;

    /// Either a part of a mesh, or the place of geometry in those that `SeenItems` holds.
    const MeshRenderer* renderer = nullptr;
    const MeshPart* part = nullptr;
    std::size_t geometry = 0;
    PartDrawing drawing;
    /// The ranges of the mesh's indices that may be seen, in those that `SeenItems` holds.
    std::size_t firstRange = 0;
    std::size_t rangeCount = 0;
    /// Where those ranges may be in the world, if it is drawn by clusters.
    Bounds seen;
    /// Moving its vertices on the processor costs less than a draw call of its own.
    bool isMergeable = false;
};

/// Items that are drawn in one go, from `first` to before `end`, in the order that `DrawOrder` put them in.
struct DrawRun {
    /// Its own, out of all the items in order.
    std::span<const DrawItem> Of(std::span<const DrawItem> items) const { return items.subspan(first, end - first); }

    std::size_t first = 0;
    std::size_t end = 0;
    /// Drawn in the still layer.
    bool isStill = false;
};

}  // namespace engine
