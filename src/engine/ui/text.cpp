/*
 * Keeps the layout of a text between frames and sets it again only when the text, its format or
 * its box has changed. Painting and measuring both go through `Layout`, so they agree.
 */
#include "engine/ui/text.h"

#include "engine/ui/interface.h"
#include "engine/ui/interface_painter.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::_text);
    type.Field("fontSize", &Text::_fontSize).Range(1, 400);
    type.Field("align", &Text::_align);
    type.Field("wraps", &Text::_wraps);
    type.Field("shrinks", &Text::_shrinks);
    type.Field("outline", &Text::_outline).Range(0, 40);
    type.Field("shadow", &Text::_shadow).Range(0, 40);
    type.Field("outlineColor", &Text::_outlineColor);
}

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _hasTextChanged = true;
    }
}

void Text::Paint(InterfacePainter& painter) {
    // Colours, rim and shadow are not part of the format, so changing them needs no new layout.
    painter.PaintText(Layout(), GetColor(), {_outline, _shadow, _outlineColor});
}

const TextLayout& Text::Layout() {
    const TextFormat format{_fontSize, _align, _wraps, _shrinks};
    const Vector2 box = Size();
    // The flag is tested first so that it is cleared in any case. Behind another condition it
    // could stay set and cause a second, needless layout.
    if (std::exchange(_hasTextChanged, false) || format != _layoutFormat || box != _layoutBox) {
        _layout.Set(Interface::Current().Typeface(), _text, format, box);
        _layoutFormat = format;
        _layoutBox = box;
    }
    return _layout;
}

}  // namespace engine
