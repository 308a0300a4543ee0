#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class InterfacePainter;

/// The point of the parent's rectangle that an element's position counts from. `Stretch` is its centre, and adds the
/// parent's size to the element's own.
enum class Anchor { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Stretch };
void DescribeEnum(TypeBuilder<Anchor>& type);

/// Makes its object an element of the interface: a rectangle centred on the object's origin, in canvas units. By itself
/// it draws nothing; images and texts derive from it, and an object has one of them at most.
///
/// The object's transform stays free for tweens and clips: the anchor shifts it only by as much as the anchor moves.
/// Its world position is in screen pixels.
class RectTransform : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    virtual Vector2 Size() const;
    /// Of a stretched element, what it has more than its parent.
    void SetSize(Vector2 size) { _size = size; }
    void SetAnchor(Anchor anchor) { _anchor = anchor; }
    Rect LocalRect() const { return Rect::Around({}, Size()); }

    /// From the anchor to the element's centre.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// From the anchor, or from the parent's matching corner when stretched, to the lower left and upper right corners.
    Vector2 OffsetMin() const { return AnchoredPosition() - _size / 2.0f; }
    Vector2 OffsetMax() const { return AnchoredPosition() + _size / 2.0f; }
    void SetOffsetMin(Vector2 offset) { SetOffsets({offset, OffsetMax()}); }
    void SetOffsetMax(Vector2 offset) { SetOffsets({OffsetMin(), offset}); }

    /// Fades the element together with all below it.
    float GroupAlpha() const { return _groupAlpha; }

    /// Whether touches end here even though nothing on the object listens to them.
    bool BlocksInput() const { return _blocksInput; }
    /// Whether what lies below it in the tree is cut off at its edges.
    bool Clips() const { return _clips; }

    bool ContainsScreenPoint(Vector2 point) const;
    Rect ScreenBounds() const;

    // The interface's side.
    virtual void Place();
    virtual void Paint(InterfacePainter& /*painter*/) {}
    /// Whether it paints its whole rectangle in a colour that nothing shows through, at full group alpha.
    virtual bool HidesWhatIsBehind() const { return false; }

protected:
    void OnCreated() override { Place(); }

private:
    Vector2 ParentSize() const;
    void SetOffsets(Rect offsets);

    Anchor _anchor = Anchor::Centre;
    Vector2 _size{};
    /// What the anchor has added to the local position so far.
    Vector2 _anchorShift{};
    float _groupAlpha = 1.0f;
    bool _blocksInput = false;
    bool _clips = false;
};

/// The upright bounds on the screen of a rectangle in an object's own space.
Rect TransformedBounds(const Matrix4& localToScreen, const Rect& local);

}  // namespace engine
