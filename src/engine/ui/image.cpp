/*
 * Builds a sprite's picture from up to nine cells, cut by its borders, and paints the part of each
 * that lies in the filled share of the element. Positions and texture coordinates are cut in the
 * same order, so they match cell for cell. An image without a sprite paints one plain rectangle,
 * and RawImage does no cutting at all.
 */
#include "engine/ui/image.h"

#include "engine/render/quad.h"
#include "engine/render/sprite.h"
#include "engine/ui/interface_painter.h"

namespace engine {
namespace {

/// The four lines that cut a rectangle into nine, each way.
using Cuts = std::array<Vector2, 4>;

Cuts Cut(const Rect& whole, Vector2 lowBorder, Vector2 highBorder) {
    return {whole.min, whole.min + lowBorder, whole.max - highBorder, whole.max};
}

Rect Cell(const Cuts& cuts, std::size_t column, std::size_t row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("fillAmount", &Image::_fillAmount).Range(0, 1);
    type.Field("covers", &Image::_covers);
}

void Image::OnCreated() {
    Graphic::OnCreated();
    // Shown in the next frame, most likely. Its picture is decoded meanwhile, beside those of the other images.
    if (_sprite) {
        _sprite->GetTexture()->Prefetch();
    }
}

void Image::Paint(InterfacePainter& painter) {
    const Rect filled = LocalRect().Part({{}, {_fillAmount, 1.0f}});
    const Sprite* sprite = ShownSprite().get();
    if (sprite == nullptr) {
        painter.PaintPlain(filled, GetColor());
        return;
    }

    const Vector2 zoom = Size() / sprite->Size();
    // The larger zoom leaves no gap: a sprite of 100 by 100 on an element of 200 by 300 becomes
    // 300 by 300, and the intersection with the filled area cuts off the rest.
    const Rect whole = _covers ? Rect::Around({}, sprite->Size() * std::max(zoom.x, zoom.y)) : LocalRect();
    const Vector2 low(sprite->Border().left, sprite->Border().bottom);
    const Vector2 high(sprite->Border().right, sprite->Border().top);
    // Borders that do not fit are squeezed.
    const Vector2 squeeze = whole.Size() / glm::max(low + high, whole.Size());
    // Borders of 30 and 30 across a width of 40 give a factor of 40 / 60, so each shrinks to 20
    // and the middle vanishes. Where they fit, the factor is 1. The texture's cuts stay
    // unsqueezed.
    const Cuts areas = Cut(whole, low * squeeze, high * squeeze);
    const Cuts uvs = Cut(kWholeTexture, low / sprite->Size(), high / sprite->Size());

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = Cell(areas, column, row);
            if (const Rect shown = cell.Intersection(filled); !shown.IsEmpty()) {
                // Half a cell shown takes half of its texture, so a partial fill cuts the picture
                // off instead of squashing it.
                const Rect uv = Cell(uvs, column, row).Part(cell.SharesOf(shown));
                painter.PaintTexture(*sprite->GetTexture(), shown, uv, GetColor());
            }
        }
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::_texture);
    type.Field("uvMin", &RawImage::_uvMin);
    type.Field("uvMax", &RawImage::_uvMax);
}

void RawImage::Paint(InterfacePainter& painter) {
    if (_texture) {
        painter.PaintTexture(*_texture, LocalRect(), {_uvMin, _uvMax}, GetColor());
    }
}

}  // namespace engine
