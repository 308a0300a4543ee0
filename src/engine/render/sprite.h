#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// The widths, in pixels, of the edges that keep their size when a sprite is stretched.
struct SpriteBorder {
    bool operator==(const SpriteBorder&) const = default;

    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// A whole texture as a flat picture. As an asset it is the texture's path; a file "<name>.sprite.json" beside that
/// gives it a border.
class Sprite {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    explicit Sprite(std::shared_ptr<Texture> texture, SpriteBorder border = {})
        : _texture(std::move(texture)), _border(border) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// In pixels.
    Vector2 Size() const { return {_texture->Width(), _texture->Height()}; }
    const SpriteBorder& Border() const { return _border; }

private:
    std::shared_ptr<Texture> _texture;
    SpriteBorder _border;
};

}  // namespace engine
