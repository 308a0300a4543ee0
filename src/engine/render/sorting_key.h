#pragma once

#include <compare>

namespace engine {

/// Decides what is drawn later before queues and distances do.
struct SortingKey {
    auto operator<=>(const SortingKey&) const = default;

    int layer = 0;
    int order = 0;
};

}  // namespace engine
