/*
 * Fits a canvas to the screen, at a scale worked out anew at each Place so that a resized window
 * is followed, and lists it with the interface from activation to deactivation.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<RectTransform>();
    type.Field("sortOrder", &Canvas::_sortOrder);
    type.Field("modal", &Canvas::_isModal);
}

float Canvas::PixelsPerUnit() {
    const Vector2 ratio = ScreenSize() / kReferenceSize;
    // The smaller ratio makes both sides fit: 1080 by 2400 pixels give 1 and 1.25, so the scale is
    // 1 and Size is 1080 by 2400.
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::Size() const {
    return ScreenSize() / PixelsPerUnit();
}

void Canvas::Place() {
    Transform& transform = GetTransform();
    const Vector3 centre(ScreenSize() / 2.0f, 0.0f);
    if (transform.LocalPosition() != centre || transform.LocalScale().x != PixelsPerUnit()) {
        transform.SetLocalPosition(centre);
        transform.SetLocalScale(PixelsPerUnit());
    }
}

void Canvas::OnActivated() {
    Interface::Current().Add(*this);
}

void Canvas::OnDeactivated() {
    Interface::Current().Remove(*this);
}

}  // namespace engine
