#pragma once

#include <span>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/vertex.h"

namespace engine {

/// Geometry on the graphics device.
class GeometryBuffer {
public:
    bool IsUploaded() const { return static_cast<bool>(_layout); }
    /// Replaces the contents. `isPassing` says that they are drawn once.
    void Upload(const Geometry& geometry, bool isPassing);
    /// Contents that never change.
    template <class Index>
    void Upload(std::span<const Vertex> vertices, std::span<const Index> indices) {
        Upload(std::as_bytes(vertices), std::as_bytes(indices), sizeof(Index), /*isPassing=*/false);
    }
    void Bind() const;
    /// Of the last contents.
    bool HasShortIndices() const { return _hasShortIndices; }

private:
    void Create();
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, std::size_t indexSize,
                bool isPassing);

    GlObject _layout;
    GlObject _vertices;
    GlObject _indices;
    bool _hasShortIndices = false;
};

}  // namespace engine
