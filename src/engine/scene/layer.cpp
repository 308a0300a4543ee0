/*
 * Turns the layer names in files into numbers: a layer becomes its position in the project's list,
 * and a mask gets one bit for each layer named.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/data_node.h"
#include "engine/assets/project_settings.h"
#include "engine/core/errors.h"

namespace engine {

void Layer::Describe(TypeBuilder<Layer>& type) {
    type.ReadWith([](Layer& layer, const DataNode& node) {
        try {
            layer = Named(node.As<std::string>());
        } catch (const DataError& error) {
            node.Fail(error.what());
        }
    });
}

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = ProjectSettings::Get().layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw DataError(fmt::format("there is no layer \"{}\"", name));
    }
    // With the names "Ground", "Water" and "Sky", "Sky" gives index 2, and so bit 4 in a mask. Of
    // two equal names the first counts.
    return {static_cast<unsigned>(found - names.begin())};
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.ReadWith([](LayerMask& mask, const DataNode& node) {
        // Cleared first because a new mask holds all layers; an empty list therefore leaves none.
        mask.bits = 0;
        for (const Layer layer : node.As<std::vector<Layer>>()) {
            mask.bits |= Of(layer).bits;
        }
    });
}

}  // namespace engine
