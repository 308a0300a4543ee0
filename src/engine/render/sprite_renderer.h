#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A flat, unlit picture in its object's XY plane, centred on it. Without a sprite, a plain colour.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void Collect(DrawList& list) override;

private:
    void OnCreated() override;

    std::shared_ptr<Sprite> _sprite;
    Color _color = kWhite;
    /// In the object's space, whatever the sprite's pixels.
    Vector2 _size{1.0f};
    /// In place of the plain sprite material.
    std::shared_ptr<Material> _material;
};

}  // namespace engine
