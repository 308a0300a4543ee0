/*
 * Places the active children of an element side by side, writing only their local x and leaving
 * the inactive ones where they are.
 */
#include "engine/ui/row.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Row::Describe(TypeBuilder<Row>& type) {
    type.Base<RectTransform>();
    type.Field("spacing", &Row::_spacing);
}

void Row::Place() {
    RectTransform::Place();
    const auto count = std::ranges::count_if(Owner().Children(), &SceneObject::IsActiveSelf);
    // Three children at a spacing of 100 get -100, 0 and 100.
    float x = -_spacing * static_cast<float>(count - 1) / 2.0f;
    for (const auto& child : Owner().Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        // Writes the transform only when x really changes.
        if (const Vector3 position = child->GetTransform().LocalPosition(); position.x != x) {
            child->GetTransform().SetLocalPosition({x, position.y, position.z});
        }
        x += _spacing;
    }
}

}  // namespace engine
