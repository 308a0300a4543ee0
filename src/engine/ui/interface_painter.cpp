#include "engine/ui/interface_painter.h"

#include "engine/ui/image.h"

namespace engine {

struct InterfacePainter::Batch {};
GlyphAtlas::GlyphAtlas(Font& font) : _font(font) {}
bool GlyphAtlas::ClearIfFull() {
    return std::exchange(_isFull, false);
}
InterfacePainter::InterfacePainter(Font& font) : _glyphs(font) {}
InterfacePainter::~InterfacePainter() = default;
void InterfacePainter::Clear() {}
void InterfacePainter::BeginElement(const Matrix4&, float, const Rect&) {}
void InterfacePainter::PaintPlain(const Rect&, Color) {}
void InterfacePainter::PaintText(const TextLayout&, Color, const TextOutline&) {}
void InterfacePainter::Submit() {}
void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("covers", &Image::_covers);
}
void Image::Paint(InterfacePainter&) {}
void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("uvMin", &RawImage::_uvMin);
    type.Field("uvMax", &RawImage::_uvMax);
}
void RawImage::Paint(InterfacePainter&) {}

}  // namespace engine
