#include "engine/physics/mesh_collider.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Takes the mesh's space to one in which the ray starts at the origin and runs along +Z.
Matrix4 RaySpace(const Ray& ray, const Transform& mesh) {
    Matrix4 toRay = mesh.LocalToWorld();
    toRay[3] -= Vector4(ray.origin, 0.0f);
    return glm::mat4_cast(glm::inverse(LookRotation(ray.direction))) * toRay;
}

/// The corners' weights at the Z axis; none when it misses the triangle. Two triangles that share an edge work out
/// the same products for it, so no ray slips between them.
std::optional<Vector3> WeightsAtAxis(Vector2 a, Vector2 b, Vector2 c) {
    const auto area = [](Vector2 p, Vector2 q) { return static_cast<float>(double{p.x} * q.y - double{p.y} * q.x); };
    const Vector3 areas(area(b, c), area(c, a), area(a, b));
    const Vector3 weights = areas / (areas.x + areas.y + areas.z);
    return weights.x >= 0.0f && weights.y >= 0.0f && weights.z >= 0.0f ? std::optional(weights) : std::nullopt;
}

/// `sides` is only kept to spare the allocation.
template <class Corner>
std::optional<RayHit> CastAt(const Ray& ray, const Transform& mesh, std::span<const Corner> vertices,
                             MeshIndices indices, std::vector<std::uint8_t>& sides) {
    const Matrix4 toRay = RaySpace(ray, mesh);
    const auto place = [&](const Corner& vertex) { return Vector3(toRay * Vector4(vertex.position, 1.0f)); };

    sides.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = place(vertices[i]);
        sides[i] =
            static_cast<std::uint8_t>((p.x < 0 ? 1 : 0) | (p.x > 0 ? 2 : 0) | (p.y < 0 ? 4 : 0) | (p.y > 0 ? 8 : 0));
    }

    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Nearly every triangle lies wholly to one side.
        if ((sides[indices[i]] & sides[indices[i + 1]] & sides[indices[i + 2]]) != 0) {
            continue;
        }
        const Corner& a = vertices[indices[i]];
        const Corner& b = vertices[indices[i + 1]];
        const Corner& c = vertices[indices[i + 2]];
        const glm::mat3 corners(place(a), place(b), place(c));
        if (const auto weights = WeightsAtAxis(corners[0], corners[1], corners[2])) {
            const float distance = (corners * *weights).z;
            if (distance >= 0.0f && (!nearest || distance < nearest->distance)) {
                nearest = {.distance = distance,
                           .point = ray.At(distance),
                           .textureCoordinate = glm::mat3x2(a.uv, b.uv, c.uv) * *weights};
            }
        }
    }
    return nearest;
}

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Check([](const MeshCollider& collider) {
        if (collider.Owner().Get<MeshRenderer>() == nullptr) {
            throw DataError("there is no MeshRenderer to take the shape from");
        }
    });
}

std::optional<RayHit> MeshCollider::Cast(const Ray& ray, float /*radius*/) {
    const auto& renderer = Owner().Require<MeshRenderer>();
    return std::visit(
        [&](auto vertices) { return CastAt(ray, GetTransform(), vertices, renderer.GetMesh()->Indices(), _sides); },
        renderer.Vertices());
}

}  // namespace engine
