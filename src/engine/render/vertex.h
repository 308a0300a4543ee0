#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// What every shader is fed.
struct Vertex {
    Vector3 position{};
    Vector3 normal = -kForward;
    /// Of a model: linear albedo, and baked occlusion as alpha. Of a flat picture: an sRGB colour with straight alpha.
    Vector4 color{1.0f};
    Vector2 uv{};
};

/// `Vertex` as a mesh keeps it: the normal and the colour in sixteen bits a number, well finer than a picture shows.
/// The normal's numbers lie within -1 to 1, and the colour's within 0 to 1.
struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex);
    /// Here, as it is called for each vertex drawn from the processor.
    Vertex Unpacked() const {
        constexpr float kPerSigned = 1.0f / 32767.0f;
        constexpr float kPerUnsigned = 1.0f / 65535.0f;
        return {.position = position,
                .normal = glm::max(Vector3(normal) * kPerSigned, Vector3(-1.0f)),
                .color = Vector4(color) * kPerUnsigned,
                .uv = uv};
    }

    Vector3 position{};
    /// The last is unused.
    glm::i16vec4 normal{};
    glm::u16vec4 color{};
    Vector2 uv{};
};

/// Triangles. Seen from the front their corners run clockwise, so that `cross(b - a, c - a)` points outwards.
struct Geometry {
    /// The corners run lower left, lower right, upper right, upper left.
    void AddQuad(const std::array<Vertex, 4>& corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
