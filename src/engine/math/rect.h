#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An upright rectangle between its lower left and upper right corners.
struct Rect {
    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// A part of this rectangle, given in shares of its size; and the other way round.
    Rect Part(const Rect& shares) const { return {min + Size() * shares.min, min + Size() * shares.max}; }
    Rect SharesOf(const Rect& part) const { return {(part.min - min) / Size(), (part.max - min) / Size()}; }

    bool operator==(const Rect&) const = default;

    Vector2 min{};
    Vector2 max{};
};

}  // namespace engine
