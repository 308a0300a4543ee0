#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The shape that the `MeshRenderer` of the same object has now, morphs included. It keeps no search structure, so a
/// change of expression costs nothing here.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

private:
    std::optional<RayHit> Cast(const Ray& ray, float radius) override;

    /// For each vertex, on which sides of the ray it lies. Kept only to spare the allocation.
    std::vector<std::uint8_t> _sides;
};

}  // namespace engine
