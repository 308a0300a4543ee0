/*
 * Shows a mesh in the scene with its materials, morph weights and joints. `Collect` culls the mesh
 * as a whole, then settles for each part whether the device or the processor deforms it.
 * `DeviceDeformation` gives the numbers for the first way, and `AppendPlaced` writes out finished
 * vertices for the second. Both ways keep morph work between calls and redo it once
 * `_shapeVersion` has moved on, so whatever changes the mesh or a weight must take a new version.
 * `DeviceDeformation` reads the joint matrices as `Collect` left them, so it has to come after.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/render/normal_matrix.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A part of up to this many vertices is marked as grouped even at rest: one of 400 is, one of 401
// only while it is deformed.
constexpr std::size_t kMostMergedVertices = 400;

/// Counts over all renderers, so that a version names one shape of one renderer.
std::uint64_t NextShapeVersion() {
    static std::uint64_t count = 0;
    // The first version handed out is 1, so 0 names no shape.
    return ++count;
}

}  // namespace

MeshRenderer::MeshRenderer() : _shapeVersion(NextShapeVersion()) {}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::_mesh).Required();
    type.Field("materials", &MeshRenderer::_materials);
    type.Field("morphWeights", &MeshRenderer::_morphWeights);
    type.Field("joints", &MeshRenderer::_joints);
    type.Field("inverseBindMatrices", &MeshRenderer::_inverseBindMatrices);
    type.Check(&MeshRenderer::Check);
}

// The other methods rely on these counts without testing them again. `Collect` takes one part for
// each material and follows each pointer, so a null fails here even where the number is right.
void MeshRenderer::Check() const {
    if (_materials.size() != _mesh->Parts().size() || std::ranges::count(_materials, nullptr) > 0) {
        throw DataError(fmt::format("the mesh takes {} materials", _mesh->Parts().size()));
    }
    if (_morphWeights.size() != _mesh->MorphTargetCount()) {
        throw DataError(fmt::format("the mesh takes {} morph weights", _mesh->MorphTargetCount()));
    }
    // `JointToWorld` reads both lists at the same index.
    if (_joints.size() != _inverseBindMatrices.size()) {
        throw DataError(fmt::format("the skin takes {} joints", _inverseBindMatrices.size()));
    }
}

// The weights start at zero, one for each target of the new mesh, which may not be null. The
// joints stay as they were. The materials handed in may be shared with others, so `OwnMaterial`
// has to copy again.
void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials) {
    _mesh = std::move(mesh);
    _materials = std::move(materials);
    _morphWeights.assign(_mesh->MorphTargetCount(), 0.0f);
    _ownsMaterial = false;
    _shapeVersion = NextShapeVersion();
}

// Keeps the materials, weights and joints, so the new mesh must have parts and morph targets that
// match them in number and order.
void MeshRenderer::SetShape(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _shapeVersion = NextShapeVersion();
}

// Takes no new shape version, since what is kept under a version depends on the mesh and weights
// alone. `Collect` and `ApplySkin` work the joint matrices out anew each time.
void MeshRenderer::SetSkin(std::vector<Ref<Transform>> joints, std::vector<Matrix4> inverseBindMatrices) {
    _joints = std::move(joints);
    _inverseBindMatrices = std::move(inverseBindMatrices);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    // The first call puts a copy in slot 0, and later calls find the flag set and give that same
    // copy. Materials of further parts stay as they are.
    if (!std::exchange(_ownsMaterial, true)) {
        _materials.at(0) = std::make_shared<Material>(*SharedMaterial());
    }
    return SharedMaterial();
}

// Goes by the names that stay in memory, so it doesn't make a mesh read its vertices again. Of two
// targets with one name, the first is found.
std::optional<std::size_t> MeshRenderer::FindMorph(std::string_view name) const {
    const std::span<const std::string> targets = _mesh->MorphTargetNames();
    const auto found = std::ranges::find(targets, name);
    return found != targets.end() ? std::optional<std::size_t>(found - targets.begin()) : std::nullopt;
}

void MeshRenderer::SetMorphWeight(std::size_t index, float weight) {
    // Setting the weight that is already there keeps the version, and with it the morphed
    // vertices. An index past the end throws.
    if (std::exchange(_morphWeights.at(index), weight) != weight) {
        _shapeVersion = NextShapeVersion();
    }
}

void MeshRenderer::SetMorphWeight(std::string_view name, float weight) {
    const std::optional<std::size_t> index = FindMorph(name);
    if (!index) {
        throw ArgumentError(fmt::format("{} has no morph target \"{}\"", Path(), name));
    }
    SetMorphWeight(*index, weight);
}

bool MeshRenderer::IsMorphed() const {
    return std::ranges::any_of(_morphWeights, [](float weight) { return weight != 0.0f; });
}

// At rest this is the mesh's own packed data, with nothing copied. Otherwise the span looks into
// `_morphed`, which is rewritten after the next change of shape.
std::variant<std::span<const PackedVertex>, std::span<const Vertex>> MeshRenderer::Vertices() const {
    if (!IsMorphed()) {
        return _mesh->Vertices();
    }
    return Morphed();
}

std::span<const Vertex> MeshRenderer::Morphed() const {
    if (std::exchange(_morphedVersion, _shapeVersion) != _shapeVersion) {
        const std::span<const PackedVertex> packed = _mesh->Vertices();
        const std::span<const MorphTarget> targets = _mesh->MorphTargets();
        // Only what the last weights moved differs from the mesh at rest, unless the mesh is another. Where they
        // moved much of it, unpacking it all in order costs less.
        bool isAnew = _morphedMesh.lock() != _mesh || _morphed.size() != packed.size();
        // Adds up the shifts of the targets that had weight last time. With 1000 vertices and
        // targets of 300 and 250 shifts, 550 passes the half of 500, so all are unpacked. Another
        // mesh skips the loop, as the old weights needn't match its targets.
        for (std::size_t target = 0, moved = 0; !isAnew && target < _morphedWeights.size(); ++target) {
            moved += _morphedWeights[target] != 0.0f ? targets[target].shifts.size() : 0;
            isAnew = moved > packed.size() / 2;
        }
        if (isAnew) {
            // Held weakly, so that these kept vertices don't keep a mesh alive that nothing else
            // uses.
            _morphedMesh = _mesh;
            _morphed.resize(packed.size());
            for (std::size_t i = 0; i < packed.size(); ++i) {
                _morphed[i] = packed[i].Unpacked();
            }
        } else {
            // Puts the vertices moved last time back to rest from the packed data. Subtracting the
            // old shifts instead would let rounding errors build up.
            for (std::size_t target = 0; target < _morphedWeights.size(); ++target) {
                if (_morphedWeights[target] != 0.0f) {
                    for (const MorphTarget::Shift& shift : targets[target].shifts) {
                        _morphed[shift.vertex] = packed[shift.vertex].Unpacked();
                    }
                }
            }
        }
        // Remembered so that the next change knows which vertices to put back. It must follow the
        // step above, which still needs the old weights.
        _morphedWeights = _morphWeights;
        for (std::size_t target = 0; target < _morphWeights.size(); ++target) {
            const float weight = _morphWeights[target];
            if (weight == 0.0f) {
                continue;
            }
            // Targets add up where they move the same vertex: shifts of 2 at weight 0.5 and 4 at
            // weight 0.25 move it by 2 in all.
            for (const MorphTarget::Shift& shift : targets[target].shifts) {
                _morphed[shift.vertex].position += shift.position * weight;
                _morphed[shift.vertex].normal += shift.normal * weight;
            }
        }
    }
    return _morphed;
}

void MeshRenderer::Collect(DrawList& list) {
    if (!_mesh) {
        return;
    }
    const bool isSkinned = !_joints.empty();
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    // Comes before the culling, because `SkinnedBounds` reads these matrices.
    if (isSkinned) {
        _jointMatrices.resize(_joints.size());
        for (std::size_t i = 0; i < _joints.size(); ++i) {
            _jointMatrices[i] = JointToWorld(i);
        }
    }
    // The skinned box is already in the world, hence the identity; the mesh's own box still has to
    // be placed.
    const bool isSeen =
        isSkinned ? list.CanSee(SkinnedBounds(), Matrix4(1.0f)) : list.CanSee(_mesh->GetBounds(), localToWorld);
    if (!isSeen) {
        return;
    }
    // Whether the device can move it depends on the mesh and the shader alone, and not on the weights, so that a
    // weight that is set later compiles no new variant of a shader.
    const bool isDeformable = isSkinned || _mesh->MorphTargetCount() > 0;
    const bool fitsDevice = _mesh->CanDeformOnDevice() && _joints.size() <= Deformation::kMostJoints;
    // Unlike `isDeformable`, this follows the weights of the moment. A mesh without a skin whose
    // weights are all zero is deformable but not deformed.
    const bool isDeformed = isSkinned || IsMorphed();
    const Vector3 centre = localToWorld * Vector4(_mesh->GetBounds().Centre(), 1.0f);
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        const MeshPart& part = _mesh->Parts()[i];
        const Material& material = *_materials[i];
        const bool isOnDevice = isDeformable && fitsDevice && material.CanDeform();
        // The processor steps in only where something moves the part now and the device can't do
        // it. At zero weights without a skin, a part may therefore have neither flag. The joints
        // are passed only with a skin, as `_jointMatrices` keeps its old contents once the joints
        // are gone.
        list.AddMeshPart(material, centre, *this, part,
                         {.isOnDevice = isOnDevice,
                          .isOnProcessor = isDeformed && !isOnDevice,
                          .isGrouped = isDeformed || part.vertexCount <= kMostMergedVertices,
                          .joints = isSkinned ? std::span<const Matrix4>(_jointMatrices) : std::span<const Matrix4>()});
    }
}

Deformation MeshRenderer::DeviceDeformation() const {
    Deformation deformation = MorphingDeformation();
    // With no weight above or below zero there is nothing to add, so the deltas are left out,
    // though `MorphingDeformation` has already asked the mesh for them.
    if (deformation.morphTargets.empty()) {
        deformation.morphDeltas = nullptr;
    }
    return deformation;
}

Deformation MeshRenderer::MorphingDeformation() const {
    Deformation deformation;
    if (!_joints.empty()) {
        deformation.joints = _jointMatrices;
    }
    if (_mesh->MorphTargetCount() > 0) {
        // Packs the weights that count to the front: 0, 0.5, 0, 0.2 become targets 1 and 3 with
        // weights 0.5 and 0.2. The spans given out below look into these members, so they show the
        // new numbers after the next change.
        if (std::exchange(_activeVersion, _shapeVersion) != _shapeVersion) {
            _activeCount = 0;
            for (std::size_t target = 0; target < _morphWeights.size(); ++target) {
                if (_morphWeights[target] != 0.0f) {
                    _activeMorphs[_activeCount] = static_cast<std::int32_t>(target);
                    _activeWeights[_activeCount++] = _morphWeights[target];
                }
            }
        }
        deformation.morphDeltas = &_mesh->MorphDeltas();
        deformation.morphStride = static_cast<int>(_mesh->Vertices().size() * 2);
        deformation.morphTargets = std::span(_activeMorphs).first(_activeCount);
        deformation.morphWeights = std::span(_activeWeights).first(_activeCount);
    }
    return deformation;
}

void MeshRenderer::AppendInWorld(const MeshPart& part, Geometry& geometry) const {
    AppendPlaced(part, GetTransform().LocalToWorld(), geometry);
}

// Adds to what `geometry` already holds. With a skin, `placement` goes unused, because the joints
// carry the vertices into the world themselves.
void MeshRenderer::AppendPlaced(const MeshPart& part, const Matrix4& placement, Geometry& geometry) const {
    const std::size_t first = geometry.vertices.size();
    if (IsMorphed()) {
        const std::span<const Vertex> local = Morphed().subspan(part.firstVertex, part.vertexCount);
        geometry.vertices.insert(geometry.vertices.end(), local.begin(), local.end());
    } else {
        const std::span<const PackedVertex> packed = _mesh->Vertices().subspan(part.firstVertex, part.vertexCount);
        geometry.vertices.resize(first + packed.size());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            geometry.vertices[first + i] = packed[i].Unpacked();
        }
    }
    // Taken only once the vertices are in, as growing the vector may move them.
    const std::span<Vertex> vertices = std::span(geometry.vertices).subspan(first);

    if (_joints.empty()) {
        const glm::mat3 normalMatrix = NormalMatrix(placement);
        for (Vertex& vertex : vertices) {
            vertex.position = placement * Vector4(vertex.position, 1.0f);
            vertex.normal = normalMatrix * vertex.normal;
        }
    } else {
        ApplySkin(part, vertices);
    }

    const std::size_t firstIndex = geometry.indices.size();
    const MeshIndices indices = _mesh->Indices();
    for (std::size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
        // Moves the index from the mesh's numbering to that of `geometry`. For a part that starts
        // at vertex 100, added after 40 vertices, 103 becomes 43.
        geometry.indices.push_back(static_cast<std::uint32_t>(indices[i] - part.firstVertex + first));
    }
    // Mirroring turns the triangles' winding round. Reversing the whole run turns it back: 0 1 2,
    // 3 4 5 become 5 4 3, 2 1 0, which also reverses the order of the triangles.
    if (IsMirroring(_joints.empty() ? placement : GetTransform().LocalToWorld())) {
        std::ranges::reverse(std::span(geometry.indices).subspan(firstIndex));
    }
}

Matrix4 MeshRenderer::JointToWorld(std::size_t joint) const {
    // A joint that isn't there is replaced by the renderer's own transform.
    const Transform& transform = _joints[joint] ? *_joints[joint] : GetTransform();
    return transform.LocalToWorld() * _inverseBindMatrices[joint];
}

Bounds MeshRenderer::SkinnedBounds() const {
    Bounds world;
    const std::span<const Bounds> reach = _mesh->JointBounds();
    // Needs `_jointMatrices` filled first. The shorter list sets the end, and a joint that moves
    // no vertex has an empty box, which is passed over.
    for (std::size_t joint = 0; joint < std::min(reach.size(), _jointMatrices.size()); ++joint) {
        if (!reach[joint].IsEmpty()) {
            world.Include(reach[joint].Moved(_jointMatrices[joint]));
        }
    }
    return world;
}

void MeshRenderer::ApplySkin(const MeshPart& part, std::span<Vertex> vertices) const {
    // Also where no camera collected it, as for a picture of the mesh in its pose.
    _jointMatrices.resize(_joints.size());
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        _jointMatrices[i] = JointToWorld(i);
    }
    const std::span<const PackedJointWeights> skin = _mesh->Skin().subspan(part.firstVertex, part.vertexCount);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Slot 0 is taken untested to give the sum its start; the other slots are skipped at zero
        // weight to save the work. Each joint number must lie within `_joints`.
        Matrix4 blend = _jointMatrices[skin[i].joints[0]] * skin[i].Weight(0);
        for (int slot = 1; slot < 4; ++slot) {
            if (skin[i].weights[slot] != 0) {
                blend += _jointMatrices[skin[i].joints[slot]] * skin[i].Weight(slot);
            }
        }
        // The 1 lets the joints' translation move the position, and the 0 keeps it out of the
        // normal, which is only a direction.
        vertices[i].position = blend * Vector4(vertices[i].position, 1.0f);
        vertices[i].normal = blend * Vector4(vertices[i].normal, 0.0f);
    }
}

}  // namespace engine
