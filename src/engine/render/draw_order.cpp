/*
 * Sorts a camera's items twice, first by their keys and then by group, and cuts the result into
 * runs of mergeable neighbours with equal surfaces. An item that is not mergeable gets a run of
 * its own.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawOrder::Arrange(std::span<DrawItem> items) {
    Sort(items);
    _runs.clear();
    for (std::size_t first = 0; first < items.size();) {
        const DrawItem& leader = items[first];
        std::size_t end = first + 1;
        while (end < items.size() && leader.isMergeable && items[end].isMergeable &&
               items[end].surface == leader.surface) {
            ++end;
        }
        _runs.push_back({.first = first, .end = end});
        first = end;
    }
}

void DrawOrder::Sort(std::span<DrawItem> items) {
    std::ranges::sort(items, {}, [](const DrawItem& item) {
        return std::tuple(item.sorting, item.surface.state.queue, item.rank, item.number);
    });

    _groupLeaders.clear();
    std::size_t number = 0;
    for (DrawItem& item : items) {
        // The place after the first sort replaces the old number. If items 0 and 2 share a surface
        // and sorting, their groups are 0, 1, 0, and the second sort yields 0, 2, 1.
        item.group = item.number = number++;
        if (item.renderer != nullptr && item.isMergeable) {
            const auto leader = std::ranges::find_if(_groupLeaders, [&](const DrawItem* each) {
                return each->surface == item.surface && each->sorting == item.sorting;
            });
            if (leader != _groupLeaders.end()) {
                item.group = (*leader)->number;
            } else {
                // The pointer holds only until the second sort moves the items.
                _groupLeaders.push_back(&item);
            }
        }
    }
    std::ranges::sort(items, {}, [](const DrawItem& item) { return std::pair(item.group, item.number); });
}

}  // namespace engine
