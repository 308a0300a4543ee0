#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/vertex.h"

namespace engine {

/// Geometry on the graphics device.
class GeometryBuffer {
public:
    bool IsUploaded() const { return static_cast<bool>(_layout); }
    /// Replaces the contents. `isPassing` says that they are drawn once.
    void Upload(const Geometry& geometry, bool isPassing);
    void Bind() const;

private:
    void Create();

    GlObject _layout;
    GlObject _vertices;
    GlObject _indices;
};

}  // namespace engine
