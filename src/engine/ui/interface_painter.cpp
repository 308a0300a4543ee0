#include "engine/ui/interface_painter.h"

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace engine {

/// The quads of one draw call.
struct InterfacePainter::Batch {
    const Texture* texture = nullptr;
    Geometry quads;
    std::vector<Rect> bounds;
};

InterfacePainter::InterfacePainter(Font& font) : _glyphs(font) {}
InterfacePainter::~InterfacePainter() = default;

void InterfacePainter::Clear() {
    _batchCount = 0;
}

void InterfacePainter::BeginElement(const Matrix4& localToScreen, float alpha, const Rect& clip) {
    _localToScreen = localToScreen;
    _alpha = alpha;
    _clip = clip;
}

void InterfacePainter::PaintTexture(const Texture& texture, const Rect& area, const Rect& uv, Color color) {
    color.a *= _alpha;
    const Rect bounds = TransformedBounds(_localToScreen, area);
    const Rect visible = bounds.Intersection(_clip);
    if (color.a <= 0.0f || area.IsEmpty() || visible.IsEmpty()) {
        return;
    }
    const bool isUpright = _localToScreen[0].y == 0.0f && _localToScreen[0].x > 0.0f && _localToScreen[1].y > 0.0f;
    const Rect kept = isUpright ? bounds.SharesOf(visible) : kWholeTexture;

    Batch& batch = BatchFor(texture, visible);
    batch.quads.AddQuad(MakeQuad(area.Part(kept), uv.Part(kept), color, _localToScreen));
    batch.bounds.push_back(visible);
}

void InterfacePainter::PaintPlain(const Rect& area, Color color) {
    PaintTexture(*Texture::White(), area, kWholeTexture, color);
}

void InterfacePainter::PaintText(const TextLayout& layout, Color color, const TextOutline& outline) {
    // The rim shows through letters that are fading, so it has to fade faster than they do.
    const float opacity = color.a * _alpha;
    const Color rimColor = outline.color.WithAlpha(outline.color.a * color.a * opacity);
    if (outline.shadow > 0.0f) {
        PaintLetters(layout, rimColor, outline.width, outline.shadow);
    }
    if (outline.width > 0.0f) {
        PaintLetters(layout, rimColor, outline.width, 0.0f);
    }
    PaintLetters(layout, color, 0.0f, 0.0f);
}

void InterfacePainter::Submit() {
    for (std::size_t i = 0; i < _batchCount; ++i) {
        Overlay::Draw(_batches[i].quads, *_batches[i].texture);
    }
}

void InterfacePainter::PaintLetters(const TextLayout& layout, Color color, float rim, float drop) {
    // The size at rest: a text that is being scaled keeps its letters.
    const float em = layout.FontSize();
    const float emPixels = em * Canvas::PixelsPerUnit();
    for (const TextLayout::Letter& letter : layout.Letters()) {
        const GlyphAtlas::Glyph glyph = _glyphs.Find(letter.code, emPixels, rim / em);
        const Vector2 pen = letter.pen - Vector2(0.0f, drop);
        PaintTexture(_glyphs.GetTexture(), {pen + glyph.box.min * em, pen + glyph.box.max * em}, glyph.uv, color);
    }
}

InterfacePainter::Batch& InterfacePainter::BatchFor(const Texture& texture, const Rect& bounds) {
    // A quad may be drawn in any call after the last one that it covers a part of.
    const auto isCovered = [&](const Rect& other) { return !other.Intersection(bounds).IsEmpty(); };
    std::size_t place = _batchCount;
    for (; place > 0; --place) {
        Batch& batch = _batches[place - 1];
        if (batch.texture == &texture) {
            return batch;
        }
        if (std::ranges::any_of(batch.bounds, isCovered)) {
            break;
        }
    }

    // A new call goes as early as it can, which leaves the later ones open to what is drawn on top of it.
    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
    }
    const auto batch = _batches.begin() + static_cast<std::ptrdiff_t>(place);
    const auto spare = _batches.begin() + static_cast<std::ptrdiff_t>(_batchCount++);
    std::rotate(batch, spare, spare + 1);
    batch->texture = &texture;
    batch->quads.Clear();
    batch->bounds.clear();
    return *batch;
}

}  // namespace engine
