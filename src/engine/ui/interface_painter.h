#pragma once

#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"

namespace engine {

/// Gathers one frame of the interface as textured quads, and draws them in few calls. Areas are in the space of the
/// element that was begun last.
class InterfacePainter {
public:
    explicit InterfacePainter(Font& font);
    ~InterfacePainter();

    void Clear();
    /// `clip` is in screen pixels. It cuts only elements that are not turned.
    void BeginElement(const Matrix4& localToScreen, float alpha, const Rect& clip);

    void PaintTexture(const Texture& texture, const Rect& area, const Rect& uv, Color color);
    void PaintPlain(const Rect& area, Color color);
    void PaintText(const TextLayout& layout, Color color, const TextOutline& outline);

    /// True when letters were missing for lack of room, and the frame has to be painted again.
    bool MakeRoomForGlyphs() { return _glyphs.ClearIfFull(); }
    void Submit();

private:
    struct Batch;

    void PaintLetters(const TextLayout& layout, Color color, float rim, float drop);
    Batch& BatchFor(const Texture& texture, const Rect& bounds);

    GlyphAtlas _glyphs;
    /// Those from `_batchCount` on are kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;

    Matrix4 _localToScreen{1.0f};
    float _alpha = 1.0f;
    Rect _clip;
};

}  // namespace engine
