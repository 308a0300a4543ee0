#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// An element that is drawn, in a colour.
class Graphic : public RectTransform {
public:
    static void Describe(TypeBuilder<Graphic>& type) {
        type.Base<RectTransform>();
        type.Field("color", &Graphic::_color);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color = kWhite;
};

}  // namespace engine
