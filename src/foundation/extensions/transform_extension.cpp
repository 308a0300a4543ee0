/*
 * Builds hierarchy paths and resets transforms, either relative to the parent or in world space.
 */
#include "foundation/extensions/transform_extension.h"

#include "engine/ui/rect_transform.h"

namespace foundation {

using engine::Transform;
using engine::Vector3;

std::string TransformExtension::FullTransformName(const Transform& t) {
    const engine::SceneObject* parent = t.Owner().Parent();
    // Recursion climbs to the object without a parent, so names are joined from the root down,
    // each behind a slash.
    return (parent != nullptr ? FullTransformName(parent->GetTransform()) : "") + "/" + t.Owner().Name();
}

void EngineClassesExtension::FillParent(Transform& transform) {
    // An object without a RectTransform is left unchanged.
    if (auto* element = transform.Owner().Get<engine::RectTransform>()) {
        element->SetAnchor(engine::Anchor::Stretch);
        element->SetSize({});
        element->SetAnchoredPosition({});
        transform.SetLocalScale(1.0f);
    }
}

void EngineClassesExtension::LocalReset(Transform& transform, float z) {
    transform.SetLocalPosition({0.0f, 0.0f, z});
    transform.SetLocalRotation(engine::kNoRotation);
    transform.SetLocalScale(1.0f);
}

void EngineClassesExtension::GlobalReset(Transform& transform, float z) {
    transform.SetPosition({0.0f, 0.0f, z});
    transform.SetRotation(engine::kNoRotation);
    SetGlobalScale(transform, Vector3(1.0f));
}

void EngineClassesExtension::SetGlobalScale(Transform& transform, Vector3 scale) {
    // With a local scale of 1, Scale() reports what the ancestors contribute. If that is 2 and the
    // wanted scale is 1, the local scale becomes 0.5. The lower bound keeps a zero ancestor scale
    // from dividing by zero.
    transform.SetLocalScale(1.0f);
    transform.SetLocalScale(scale / glm::max(transform.Scale(), std::numeric_limits<float>::min()));
}

}  // namespace foundation
