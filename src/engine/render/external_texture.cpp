/*
 * Binds a texture by whatever native name it currently points at, and reads it back by drawing it
 * into a temporary `RenderTexture`.
 */
#include "engine/render/external_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/render_texture.h"

namespace engine {

Bitmap ExternalTexture::ReadPixels() const {
    RenderTexture copy(Size());
    copy.DrawTexture({{}, Vector2(Width(), Height())}, *this);
    return copy.ReadPixels();
}

void ExternalTexture::Bind(bool repeats) const {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(Native()));
    SetWrap(repeats);
}

}  // namespace engine
