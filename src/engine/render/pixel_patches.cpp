/*
 * Marks the tiles of a grid that the added areas touch, then turns the marks into rectangles.
 * `Begin` sizes and clears the grid, `Add` sets tiles in it, and `Rects` reads it without changing
 * it, so more areas may be added and the rectangles asked for again. `Rects` first joins tiles
 * along rows and down columns without covering more, and merges at a cost in extra pixels only
 * while there are more rectangles than asked for.
 */
#include "engine/render/pixel_patches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

Rect Joined(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

}  // namespace

void PixelPatches::Begin(PixelSize size) {
    _size = size;
    // Rounds up, so that a partial tile at the edge gets a column: 100 pixels give (100 + 15) / 16
    // = 7.
    _columns = (size.width + kTile - 1) / kTile;
    _rows = (size.height + kTile - 1) / kTile;
    _touched.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), false);
    _isEmpty = true;
}

void PixelPatches::Add(const Rect& area) {
    // Clipping first keeps the indices below inside the grid, with no negative ones.
    const Rect within = area.Intersection({{}, Vector2(_size.width, _size.height)});
    if (within.IsEmpty()) {
        return;
    }
    const int firstColumn = static_cast<int>(std::floor(within.min.x)) / kTile;
    const int firstRow = static_cast<int>(std::floor(within.min.y)) / kTile;
    // The end is exclusive and rounded up: an area from 10 to 20 starts in column 10 / 16 = 0 and
    // ends before (20 + 15) / 16 = 2, so it touches columns 0 and 1.
    const int endColumn = std::min((static_cast<int>(std::ceil(within.max.x)) + kTile - 1) / kTile, _columns);
    const int endRow = std::min((static_cast<int>(std::ceil(within.max.y)) + kTile - 1) / kTile, _rows);
    for (int row = firstRow; row < endRow; ++row) {
        const auto first = _touched.begin() + static_cast<std::ptrdiff_t>(row) * _columns;
        std::fill(first + firstColumn, first + endColumn, true);
    }
    _isEmpty = false;
}

std::span<const Rect> PixelPatches::Rects(std::size_t most) {
    _rects.clear();
    const Vector2 size(_size.width, _size.height);
    const auto tiles = [&](int column, int row, int endColumn, int endRow) {
        return Rect{glm::min(Vector2(column, row) * float{kTile}, size),
                    glm::min(Vector2(endColumn, endRow) * float{kTile}, size)};
    };
    // Each row's runs of touched tiles, each joined to the one just below it if that spans the same columns.
    std::size_t rowStart = 0;
    for (int row = 0; row < _rows; ++row) {
        // The rectangles that reach the previous row lie from `below` to `belowEnd`, and this
        // row's follow from `rowStart` on. Those before `below` ended higher up and can grow no
        // more.
        const std::size_t below = rowStart;
        std::size_t belowEnd = _rects.size();
        rowStart = _rects.size();
        for (int column = 0; column < _columns;) {
            const auto first = _touched.begin() + static_cast<std::ptrdiff_t>(row) * _columns;
            if (!first[column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < _columns && first[end]) {
                ++end;
            }
            const Rect run = tiles(column, row, end, row + 1);
            // Comparing floats exactly works here, since equal tile indices go through the same
            // arithmetic.
            const auto extended =
                std::find_if(_rects.begin() + static_cast<std::ptrdiff_t>(below),
                             _rects.begin() + static_cast<std::ptrdiff_t>(belowEnd), [&](const Rect& rect) {
                                 return rect.min.x == run.min.x && rect.max.x == run.max.x && rect.max.y == run.min.y;
                             });
            if (extended != _rects.begin() + static_cast<std::ptrdiff_t>(belowEnd)) {
                // Moved up to this row, for the next one to find it there.
                Rect grown = *extended;
                grown.max.y = run.max.y;
                _rects.erase(extended);
                // The erased one lay before this row's rectangles, so these move down by one.
                // `below` stays, as nothing before it went.
                --rowStart;
                --belowEnd;
                _rects.push_back(grown);
            } else {
                _rects.push_back(run);
            }
            column = end;
        }
    }
    // Each with the one it joins at the least cost, kept up to date as they are joined, so that the cost of joining
    // each pair is worked out about once.
    const auto cost = [&](std::size_t one, std::size_t other) {
        // The pixels that the joint box adds: two whole tiles that meet only at a corner cost 32 *
        // 32 - 256 - 256 = 512. Overlap can make it negative.
        return AreaOf(Joined(_rects[one], _rects[other])) - AreaOf(_rects[one]) - AreaOf(_rects[other]);
    };
    const auto findPartner = [&](std::size_t one) {
        _partners[one] = {std::numeric_limits<float>::max(), one};
        for (std::size_t other = 0; other < _rects.size(); ++other) {
            if (other != one && cost(one, other) < _partners[one].first) {
                _partners[one] = {cost(one, other), other};
            }
        }
    };
    // With 0, the last rectangle would be paired with itself and erased, leaving its tiles
    // uncovered.
    most = std::max<std::size_t>(most, 1);
    if (_rects.size() > most) {
        _partners.resize(_rects.size());
        for (std::size_t one = 0; one < _rects.size(); ++one) {
            findPartner(one);
        }
    }
    while (_rects.size() > most) {
        const auto cheapest =
            std::ranges::min_element(_partners, {}, [](const auto& partner) { return partner.first; });
        // The lower index is kept, so that erasing the other does not shift it.
        const std::size_t kept = std::min(static_cast<std::size_t>(cheapest - _partners.begin()), cheapest->second);
        const std::size_t gone = std::max(static_cast<std::size_t>(cheapest - _partners.begin()), cheapest->second);
        _rects[kept] = Joined(_rects[kept], _rects[gone]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(gone));
        // Erased in step with `_rects`, since both are looked up by the same index.
        _partners.erase(_partners.begin() + static_cast<std::ptrdiff_t>(gone));
        for (std::size_t one = 0; one < _rects.size(); ++one) {
            auto& [least, partner] = _partners[one];
            const std::size_t was = partner;
            // Indices above the erased one have moved down by one: with 3 gone, partner 5 is now
            // 4.
            partner -= was > gone ? 1 : 0;
            // The kept rectangle has grown and the gone one no longer exists, so a cost noted
            // against either is out of date. For the others only the cost of joining the grown one
            // is new, and one comparison settles it.
            if (one == kept || was == kept || was == gone) {
                findPartner(one);
            } else if (cost(one, kept) < least) {
                _partners[one] = {cost(one, kept), kept};
            }
        }
    }
    // The span looks into `_rects`, so the next call overwrites what it shows.
    return _rects;
}

}  // namespace engine
