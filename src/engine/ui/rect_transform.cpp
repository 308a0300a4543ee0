/*
 * Keeps an element's rectangle in step with its anchor and its parent's size, and maps it to the
 * screen. The local position holds the anchored position plus `_anchorShift`; the getter takes
 * that shift off and the setter adds it, so both must see the same value. `Place` has to run again
 * after the anchor or the parent's size changes, while `Size` is worked out anew at each call.
 */
#include "engine/ui/rect_transform.h"

#include <array>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// As a fraction of the parent's size, from its centre.
Vector2 PlaceOf(Anchor anchor) {
    // Indexed by the value of `Anchor`, so the order must match the enum. TopRight gives (0.5,
    // 0.5) after halving, which is (100, 50) in a parent of 200 by 100.
    static constexpr std::array<Vector2, 10> kPlaces{
        {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};
    return kPlaces[static_cast<std::size_t>(anchor)] / 2.0f;
}

}  // namespace

void DescribeEnum(TypeBuilder<Anchor>& type) {
    type.Values({{"Centre", Anchor::Centre},
                 {"Top", Anchor::Top},
                 {"Bottom", Anchor::Bottom},
                 {"Left", Anchor::Left},
                 {"Right", Anchor::Right},
                 {"TopLeft", Anchor::TopLeft},
                 {"TopRight", Anchor::TopRight},
                 {"BottomLeft", Anchor::BottomLeft},
                 {"BottomRight", Anchor::BottomRight},
                 {"Stretch", Anchor::Stretch}});
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchor", &RectTransform::_anchor);
    type.Field("size", &RectTransform::_size);
    type.Field("groupAlpha", &RectTransform::_groupAlpha).Range(0, 1);
    type.Field("blocksInput", &RectTransform::_blocksInput);
    type.Field("clips", &RectTransform::_clips);
    // Described so that the copy of a live element is not shifted a second time.
    type.Field("_anchorShift", &RectTransform::_anchorShift);
}

Vector2 RectTransform::Size() const {
    // A stretched element with `_size` (-20, -10) in a parent of 200 by 100 is 180 by 90.
    return _anchor == Anchor::Stretch ? ParentSize() + _size : _size;
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - _anchorShift;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Depth becomes 0, whatever it was before.
    GetTransform().SetLocalPosition({position + _anchorShift, 0.0f});
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    // Solved in the plane, because an element's scale in depth may well be 0.
    const Matrix4& toScreen = GetTransform().LocalToWorld();
    const glm::mat2 axes(toScreen);
    // An element scaled to nothing has a determinant of 0, which is not normal. It contains no
    // point, and its matrix is never inverted.
    return std::isnormal(glm::determinant(axes)) &&
           LocalRect().Contains(glm::inverse(axes) * (point - Vector2(toScreen[3])));
}

Rect RectTransform::ScreenBounds() const {
    return TransformedBounds(GetTransform().LocalToWorld(), LocalRect());
}

void RectTransform::Place() {
    const Vector2 place = PlaceOf(_anchor);
    const Vector2 shift = place == Vector2() ? place : place * ParentSize();
    if (shift != _anchorShift) {
        // Read while the old shift still stands, then written back with the new one. With a right
        // anchor and a parent 200 wide, a local x of 30 becomes 130; if the parent grows to 300,
        // it becomes 180.
        const Vector2 position = AnchoredPosition();
        _anchorShift = shift;
        SetAnchoredPosition(position);
    }
}

Vector2 RectTransform::ParentSize() const {
    // Objects without a rectangle are passed over. With none above, the size is zero.
    for (const SceneObject* above = Owner().Parent(); above != nullptr; above = above->Parent()) {
        if (const auto* parent = above->Get<RectTransform>()) {
            return parent->Size();
        }
    }
    return {};
}

void RectTransform::SetOffsets(Rect offsets) {
    // Offsets of (10, 10) and (-10, -10) give a size of (-20, -20) about the centre 0: a stretched
    // element inset by 10 on each side.
    _size = offsets.Size();
    SetAnchoredPosition(offsets.Centre());
}

Rect TransformedBounds(const Matrix4& localToScreen, const Rect& local) {
    const Vector2 centre = localToScreen * Vector4(local.Centre(), 0.0f, 1.0f);
    const Vector2 size = local.Size();
    // Each axis adds its absolute reach. A rectangle of 100 by 50 turned by 90 degrees gets bounds
    // of 50 by 100.
    return Rect::Around(centre,
                        glm::abs(Vector2(localToScreen[0])) * size.x + glm::abs(Vector2(localToScreen[1])) * size.y);
}

}  // namespace engine
