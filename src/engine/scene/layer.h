#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/type_builder.h"

namespace engine {

/// The group that an object is in, as cameras and casts see it. Files name it as in `ProjectSettings::layers`.
struct Layer {
    static void Describe(TypeBuilder<Layer>& type);
    /// Throws `DataError` for an unknown name.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;

    unsigned index = 0;
};

/// A set of layers; all of them by default. Files give a list of names.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }

    std::uint32_t bits = ~0U;
};

}  // namespace engine
