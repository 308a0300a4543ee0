#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/render/gpu/gl_object.h"

namespace engine {

/// Numbers for a vertex stage to fetch by texel, four floats each, unfiltered.
class DataTexture {
public:
    bool IsUploaded() const { return static_cast<bool>(_texture); }
    /// Rows of `width` texels; the last row is filled up with zeros.
    void Upload(std::span<const Vector4> texels, int width);
    void Bind(int unit) const;

private:
    GlObject _texture;
};

}  // namespace engine
