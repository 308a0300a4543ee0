/*
 * Puts an array of four-float texels into a new float texture, which takes the place of the former
 * one, and binds it to a chosen texture unit.
 */
#include "engine/render/gpu/data_texture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.h"

namespace engine {

void DataTexture::Upload(std::span<const Vector4> texels, int width) {
    // Rounded up: 2500 texels at width 1024 give (2500 + 1023) / 1024 = 3 rows, so 572 zero texels
    // follow.
    const std::size_t rows = (texels.size() + width - 1) / width;
    std::vector<Vector4> whole(rows * width, Vector4(0.0f));
    std::ranges::copy(texels, whole.begin());
    _texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // Without mip maps a texture is only complete with a filter that needs none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT, whole.data());
    Gpu::Current().CountUpload(std::as_bytes(std::span(whole)).size());
}

void DataTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // Unit 0 stays active, as a later glBindTexture acts on whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
