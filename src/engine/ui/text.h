#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// A rim round the letters, and their shadow straight below them, both in one colour.
struct TextOutline {
    float width = 0.0f;
    float shadow = 0.0f;
    Color color = kBlack;
};

/// Text in the game's typeface, set in the element's rectangle.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The size of the text as it is set, for fitting a box round it.
    Vector2 Extent() { return Layout().Extent(); }

    void Paint(InterfacePainter& painter) override;

private:
    const TextLayout& Layout();

    std::string _text;
    float _fontSize = TextFormat().fontSize;
    TextAlign _align = TextAlign::Centre;
    bool _wraps = false;
    bool _shrinks = true;
    float _outline = 0.0f;
    float _shadow = 0.0f;
    Color _outlineColor = kBlack;

    TextLayout _layout;
    TextFormat _layoutFormat;
    Vector2 _layoutBox{};
    bool _hasTextChanged = true;
};

}  // namespace engine
