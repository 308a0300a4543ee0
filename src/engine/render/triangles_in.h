/*
 * Sums the index counts of the ranges and divides by three, so ranges of 6 and 9 give 5.
 */
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gpu/geometry_buffer.h"

namespace engine {

/// Of indexed triangles.
inline std::size_t TrianglesIn(std::span<const IndexRange> ranges) {
    std::size_t indices = 0;
    for (const IndexRange& range : ranges) {
        indices += range.count;
    }
    return indices / 3;
}

}  // namespace engine
