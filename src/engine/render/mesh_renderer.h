#pragma once

#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a mesh, with one material for each of its parts. Models bring these with them.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials);
    /// Shows another mesh of the same parts and morph targets, such as a lighter one of the same thing, and keeps the
    /// materials, the morph weights and the skin.
    void SetShape(std::shared_ptr<Mesh> mesh);
    /// From now on the mesh follows the joints, and no longer its own object.
    void SetSkin(std::vector<Ref<Transform>> joints, std::vector<Matrix4> inverseBindMatrices);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    const std::shared_ptr<Material>& SharedMaterial() const { return _materials.at(0); }
    /// The first material, which on first use is replaced by a copy that only this renderer has.
    const std::shared_ptr<Material>& OwnMaterial();

    std::optional<std::size_t> FindMorph(std::string_view name) const;
    float MorphWeight(std::size_t index) const { return _morphWeights.at(index); }
    void SetMorphWeight(std::size_t index, float weight);
    /// Throws `ArgumentError` for an unknown name.
    void SetMorphWeight(std::string_view name, float weight);

    /// The mesh's vertices with the morphs applied, in the object's space: the mesh's own while no weight is set, and
    /// else worked out only after a weight has changed.
    std::variant<std::span<const PackedVertex>, std::span<const Vertex>> Vertices() const;

    void Collect(DrawList& list) override;
    /// Appends one part as it stands in the world now.
    void AppendInWorld(const MeshPart& part, Geometry& geometry) const;

private:
    void Check() const;
    bool IsMorphed() const;
    std::span<const Vertex> Morphed() const;
    /// From the mesh at rest to the world, as one joint moves it.
    Matrix4 JointToWorld(std::size_t joint) const;
    /// Where the joints have carried the mesh now, in the world.
    Bounds SkinnedBounds() const;
    void ApplySkin(const MeshPart& part, std::span<Vertex> vertices) const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<float> _morphWeights;
    std::vector<Ref<Transform>> _joints;
    std::vector<Matrix4> _inverseBindMatrices;

    bool _ownsMaterial = false;
    std::uint32_t _shapeVersion = 1;
    mutable std::uint32_t _morphedVersion = 0;
    mutable std::vector<Vertex> _morphed;
    mutable std::vector<Matrix4> _jointMatrices;
};

}  // namespace engine
