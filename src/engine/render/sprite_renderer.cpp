#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/quad.h"
#include "engine/render/rendering.h"
#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("size", &SpriteRenderer::_size);
    type.Field("material", &SpriteRenderer::_material);
}

void SpriteRenderer::OnCreated() {
    // One that waits to be faded in must not stall the frame in which it first shows.
    if (_sprite && _color.a <= 0.0f) {
        _sprite->GetTexture()->Prefetch();
    }
}

void SpriteRenderer::Collect(DrawList& list) {
    const Rect area = Rect::Around({}, _size);
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    if (_color.a <= 0.0f) {
        // It keeps its picture decoded for as long as it waits.
        if (_sprite) {
            _sprite->GetTexture()->Prefetch();
        }
        return;
    }
    if (!list.CanSee({Vector3(area.min, 0.0f), Vector3(area.max, 0.0f)}, localToWorld)) {
        return;
    }
    const Material& material = _material ? *_material : Rendering::Current().SpriteMaterial();
    Surface surface{&material, _sprite ? _sprite->GetTexture().get() : nullptr, material.State()};
    if (!_material && _color.a >= 1.0f && (!_sprite || surface.texture->IsOpaque())) {
        // A solid backdrop then spares the work of shading all that it hides.
        surface.state = {.isTwoSided = true};
    }
    list.AddGeometry(surface, GetTransform().Position()).AddQuad(MakeQuad(area, kWholeTexture, _color, localToWorld));
}

}  // namespace engine
