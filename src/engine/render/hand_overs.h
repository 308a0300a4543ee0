#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/draw_item.h"

namespace engine {

class Mesh;
class SeenItems;

/// Where the device is let start on what it was given. A software device fills pixels on other threads while the one
/// that draws sets up the triangles that follow, once it is handed those before; so the triangles of a drawing are
/// handed over in even shares. A `DrawList` owns it, plans it anew for each pass over its runs, and tells it all that
/// it hands the device in that pass; it keeps its memory.
class HandOvers {
public:
    /// For the triangles of those of the runs whose `isStill` is that. None on a device that fills pixels on the
    /// thread that sets them up, on a crowded machine, or for too few triangles to be worth a hand-over.
    void Plan(std::span<const DrawRun> runs, const SeenItems& items, bool isStill);
    /// Counts what was handed to the device, and lets it start if a share is complete.
    void Drawn(std::size_t triangles);
    /// Draws the ranges of the mesh, split where a hand-over falls within them, and counts them.
    void Draw(const Surface& surface, const Mesh& mesh, std::span<const IndexRange> ranges, const Matrix4& localToWorld,
              const Deformation& deformation);

private:
    std::size_t _count = 0;
    std::size_t _done = 0;
    /// Of the triangles, between hand-overs.
    std::size_t _share = 0;
    std::size_t _drawn = 0;
    /// Of ranges that a hand-over splits: those before it, and those after.
    std::vector<IndexRange> _split;
    std::vector<IndexRange> _rest;
};

}  // namespace engine
