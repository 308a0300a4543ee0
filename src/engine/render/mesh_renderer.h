#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gpu/deformation.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class PixelPatches;

/// Shows a mesh, with one material for each of its parts. Models bring these with them.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    MeshRenderer();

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
    /// Adds to `into` where in its target, seen through `worldToClip`, the triangles of `part` may be seen that can
    /// sample what changed of a texture of `texels` pixels, as the mesh stands now. `levels` gives for each of the
    /// texture's mip maps where in texture coordinates that is, as `MaskedTexture::ChangedBetween` does. A triangle is
    /// taken to sample the levels up to one coarser than its size on the screen calls for, which holds for a shader
    /// that samples with a bias of up to none. False if that cannot be told, as of a mesh that joints move or of a
    /// triangle that reaches behind the eye; `into` then has no meaning.
    bool AddSampling(const MeshPart& part, std::span<const Rect> levels, Vector2 texels, const Matrix4& worldToClip,
                     PixelPatches& into) const;
    /// Where a triangle is seen in the target, a little wider, and the coarsest level of a texture that it may sample.
    struct TriangleSight {
        Rect pixels;
        std::size_t coarsest = 0;
        /// It reaches behind the eye, and `pixels` and `coarsest` have no meaning.
        bool isBehind = false;
    };
    /// For each triangle of `part`, in the order of its indices, as `AddSampling` sees it, for a texture of `texels`
    /// pixels in a target of `size`. Kept until what it is seen with changes, and only for one part at a time.
    std::span<const TriangleSight> Sights(const MeshPart& part, Vector2 texels, const Matrix4& worldToClip,
                                          Vector2 size) const;

    void Collect(DrawList& list) override;
    /// Appends one part as it stands in the world now.
    void AppendInWorld(const MeshPart& part, Geometry& geometry) const;
    /// Appends one part of a mesh that no joint moves, placed by `placement` in place of its object's.
    void AppendPlaced(const MeshPart& part, const Matrix4& placement, Geometry& geometry) const;
    /// Changes whenever the mesh or a morph weight does, and differs from that of every other renderer.
    std::uint64_t ShapeVersion() const { return _shapeVersion; }
    /// How the device moves the mesh now, for a part that `Collect` gave to be deformed on the device. While no
    /// weight is set, the mesh is drawn without morphing, which a software device does at a cost for every vertex;
    /// `MorphingDeformation` morphs whether a weight is set or not.
    Deformation DeviceDeformation() const;
    Deformation MorphingDeformation() const;

private:
    void Check() const;
    bool IsMorphed() const;
    std::span<const Vertex> Morphed() const;
    /// From the mesh at rest to the world, as one joint moves it.
    Matrix4 JointToWorld(std::size_t joint) const;
    /// Where the joints have carried the mesh now, in the world. Takes `_jointMatrices`.
    Bounds SkinnedBounds() const;
    void ApplySkin(const MeshPart& part, std::span<Vertex> vertices) const;
    /// For each triangle of the part, the box of its texture coordinates; worked out on first use.
    std::span<const Rect> TextureBoxes(const MeshPart& part) const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<float> _morphWeights;
    std::vector<Ref<Transform>> _joints;
    std::vector<Matrix4> _inverseBindMatrices;

    bool _ownsMaterial = false;
    std::uint64_t _shapeVersion;
    mutable std::uint64_t _morphedVersion = 0;
    mutable std::vector<Vertex> _morphed;
    /// What `_morphed` was worked out from: the vertices that these weights did not move are those of this mesh. Not
    /// kept alive by it, and never taken for another that comes to stand at its address.
    mutable std::weak_ptr<const Mesh> _morphedMesh;
    mutable std::vector<float> _morphedWeights;
    /// By part, of `_boxedMesh`.
    mutable std::vector<std::vector<Rect>> _textureBoxes;
    mutable const Mesh* _boxedMesh = nullptr;
    /// Of `_sightsOf`, and what they were seen with.
    mutable std::vector<TriangleSight> _sights;
    mutable const MeshPart* _sightsOf = nullptr;
    mutable std::tuple<std::uint64_t, Matrix4, Vector2, Vector2> _sightsWith;
    /// From the mesh at rest to the world, by joint, as `Collect` found them.
    mutable std::vector<Matrix4> _jointMatrices;
    /// The morph targets that have a weight, and their weights, as of `_activeVersion`.
    mutable std::array<std::int32_t, Deformation::kMostMorphs> _activeMorphs{};
    mutable std::array<float, Deformation::kMostMorphs> _activeWeights{};
    mutable std::size_t _activeCount = 0;
    mutable std::uint64_t _activeVersion = 0;
};

}  // namespace engine
