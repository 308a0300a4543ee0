#include "engine/render/hand_overs.h"

#include <algorithm>

#include "engine/render/seen_items.h"
#include "engine/render/triangles_in.h"

namespace engine {
namespace {

/// Each hand-over costs about as much as setting up a thousand triangles, so there is one for every this many beyond
/// the first, up to the second number, at even shares of the triangles.
constexpr std::size_t kTrianglesAHandOver = 4000;
constexpr std::size_t kMostHandOvers = 3;

}  // namespace

void HandOvers::Plan(std::span<const DrawRun> runs, const SeenItems& items, bool isStill) {
    _count = 0;
    _done = 0;
    _share = 0;
    _drawn = 0;
    // Only a software device fills pixels on other threads than the one that sets up the triangles, and its threads
    // start early only where processors are free for them.
    Gpu& gpu = Gpu::Current();
    if (!gpu.IsSoftware() || gpu.IsCrowded()) {
        return;
    }
    std::size_t triangles = 0;
    for (const DrawRun& run : runs) {
        for (const DrawItem& item : run.Of(items.Items())) {
            triangles += run.isStill == isStill ? items.TrianglesOf(item) : 0;
        }
    }
    _count = std::clamp<std::size_t>(triangles / kTrianglesAHandOver, 1, kMostHandOvers + 1) - 1;
    _share = triangles / (_count + 1);
}

void HandOvers::Drawn(std::size_t triangles) {
    _drawn += triangles;
    const auto isDue = [&] { return _done < _count && _drawn >= _share * (_done + 1); };
    if (isDue()) {
        Gpu::Current().HandOver();
        // Merged geometry that is not split may have passed more than one share.
        while (isDue()) {
            ++_done;
        }
    }
}

void HandOvers::Draw(const Surface& surface, const Mesh& mesh, std::span<const IndexRange> ranges,
                     const Matrix4& localToWorld, const Deformation& deformation) {
    // Where a hand-over falls within them, they take a call before it and one after, in the same order.
    while (_done < _count) {
        std::size_t before = 3 * (_share * (_done + 1) - _drawn);
        std::size_t whole = 0;
        while (whole < ranges.size() && ranges[whole].count <= before) {
            before -= ranges[whole++].count;
        }
        if (whole == ranges.size()) {
            break;
        }
        const auto cut = ranges.begin() + static_cast<std::ptrdiff_t>(whole);
        _split.assign(ranges.begin(), cut);
        if (before > 0) {
            _split.push_back({.first = cut->first, .count = before});
        }
        Gpu::Current().Draw(surface, mesh, _split, localToWorld, deformation);
        Drawn(TrianglesIn(_split));
        _split.assign(cut, ranges.end());
        _split.front().first += before;
        _split.front().count -= before;
        std::swap(_split, _rest);
        ranges = _rest;
    }
    Gpu::Current().Draw(surface, mesh, ranges, localToWorld, deformation);
    Drawn(TrianglesIn(ranges));
}

}  // namespace engine
