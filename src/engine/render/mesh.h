#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu/geometry_buffer.h"

namespace engine {

/// The share of a mesh that one material covers. Its indices name only its own vertices.
struct MeshPart {
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct MorphTarget {
    /// What the full weight adds to one vertex.
    struct Shift {
        std::uint32_t vertex = 0;
        Vector3 position{};
        Vector3 normal{};
    };

    std::string name;
    /// Only of the vertices that move.
    std::vector<Shift> shifts;
};

/// The joints that one vertex follows. The weights add up to 1.
struct JointWeights {
    glm::u8vec4 joints{};
    Vector4 weights{};
};

struct MeshData {
    Geometry geometry;
    std::vector<MeshPart> parts;
    std::vector<MorphTarget> morphTargets;
    /// One for each vertex; empty without a skin.
    std::vector<JointWeights> jointWeights;
};

/// A shape that never changes, shared by all the renderers that show it.
class Mesh {
public:
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::span<const Vertex> Vertices() const { return _data.geometry.vertices; }
    /// Three for each triangle.
    std::span<const std::uint32_t> Indices() const { return _data.geometry.indices; }
    std::span<const MeshPart> Parts() const { return _data.parts; }
    std::span<const MorphTarget> MorphTargets() const { return _data.morphTargets; }
    std::span<const JointWeights> Skin() const { return _data.jointWeights; }
    /// Holds the mesh at rest, and with any one morph target at full weight.
    const Bounds& GetBounds() const { return _bounds; }

    /// Uploaded on first use. Needs a context.
    const GeometryBuffer& Buffer() const;

private:
    MeshData _data;
    Bounds _bounds;
    mutable GeometryBuffer _buffer;
};

}  // namespace engine
