#pragma once

#include <optional>
#include <span>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/vertex.h"

namespace engine {

/// Indices that are drawn together, three for each triangle.
struct IndexRange {
    bool operator==(const IndexRange&) const = default;

    std::size_t first = 0;
    std::size_t count = 0;
};

/// Geometry on the graphics device.
class GeometryBuffer {
public:
    bool IsUploaded() const { return static_cast<bool>(_layout); }
    /// Replaces the contents. `isPassing` says that they are drawn once.
    void Upload(const Geometry& geometry, bool isPassing);
    /// Contents that never change.
    template <class Index>
    void Upload(std::span<const PackedVertex> vertices, std::span<const Index> indices) {
        Upload(std::as_bytes(vertices), std::as_bytes(indices), sizeof(Index), /*isPassing=*/false, /*isPacked=*/true);
    }
    /// Each vertex's four joints at `jointsOffset`, and their four weights at `weightsOffset`, all as floats, for a
    /// vertex stage that skins. After the vertices.
    void UploadSkin(std::span<const std::byte> skin, std::size_t stride, std::size_t jointsOffset,
                    std::size_t weightsOffset);
    void Bind() const;
    /// Of the last contents.
    bool HasShortIndices() const { return _hasShortIndices; }

private:
    void Create();
    /// Says how the vertices are laid out, when that has changed.
    void Declare(bool isPacked);
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, std::size_t indexSize,
                bool isPassing, bool isPacked);

    GlObject _layout;
    GlObject _vertices;
    GlObject _indices;
    GlObject _skin;
    bool _hasShortIndices = false;
    std::optional<bool> _isPacked;
};

}  // namespace engine
