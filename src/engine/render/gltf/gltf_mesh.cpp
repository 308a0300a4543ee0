/*
 * Turns one parsed glTF mesh into the engine's geometry, with the vertices and indices of its
 * primitives laid end to end in shared arrays. `ReadMesh` first makes the named morph targets,
 * then gives each primitive a fresh `PrimitiveReader` that appends to the same `MeshData`. The
 * reader must take vertices first, because the first vertex and the vertex count found there bound
 * and offset what triangles, morph shifts and joint weights add.
 */
#include "engine/render/gltf/gltf_mesh.h"

#include <span>

#include "engine/render/gltf/gltf_space.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Appends one primitive to a mesh.
class PrimitiveReader {
public:
    PrimitiveReader(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh)
        : _file(file), _primitive(primitive), _mesh(mesh) {}

    void Read() {
        Require(_primitive.mode == TINYGLTF_MODE_TRIANGLES && _primitive.indices >= 0 &&
                    _primitive.attributes.contains("POSITION"),
                "only indexed triangles are supported");
        ReadVertices();
        ReadTriangles();
        ReadMorphTargets();
        // A primitive without joints adds no weights, so there are as many weights as vertices
        // only when every primitive has joints.
        if (_primitive.attributes.contains("JOINTS_0")) {
            ReadJointWeights();
        }
        _mesh.parts.push_back(_part);
    }

private:
    // `_part.vertexCount` sets both the length of a made-up attribute and the length demanded of a
    // stored one, so it must be known before the first call. In a primitive of 24 positions, a
    // list of 23 normals throws.
    std::vector<Vector4> ReadAttribute(const Attributes& attributes, const std::string& name, Vector4 fallback) const {
        const auto found = attributes.find(name);
        std::vector<Vector4> values =
            found != attributes.end() ? ReadVectors(_file, found->second) : std::vector(_part.vertexCount, fallback);
        Require(values.size() == _part.vertexCount, "the attributes of a primitive differ in length");
        return values;
    }

    void ReadVertices() {
        const auto positions = ReadVectors(_file, _primitive.attributes.at("POSITION"));
        // Taken before anything is appended: after a first primitive of 24 vertices, the second
        // starts at 24.
        _part.firstVertex = _mesh.geometry.vertices.size();
        _part.vertexCount = positions.size();
        // The fallback is in glTF's space, so after the conversion below a missing normal points
        // along (0, 0, -1).
        const auto normals = ReadAttribute(_primitive.attributes, "NORMAL", {0, 0, 1, 0});
        const auto colors = ReadAttribute(_primitive.attributes, "COLOR_0", Vector4(1.0f));
        const auto uvs = ReadAttribute(_primitive.attributes, "TEXCOORD_0", Vector4(0.0f));
        _mesh.geometry.vertices.reserve(_part.firstVertex + _part.vertexCount);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            _mesh.geometry.vertices.push_back(
                {ToEngineVector(positions[i]), ToEngineVector(normals[i]), colors[i], ToEngineUv(uvs[i])});
        }
    }

    void ReadTriangles() {
        // Corners count from the primitive's own first vertex, so they are checked against its own
        // count before being shifted.
        const std::vector<std::uint32_t> corners = ReadIndices(_file, _primitive.indices, _part.vertexCount);
        Require(corners.size() % 3 == 0, "a triangle lacks a vertex");
        _part.firstIndex = _mesh.geometry.indices.size();
        _part.indexCount = corners.size();
        _mesh.geometry.indices.resize(_part.firstIndex + _part.indexCount);
        // Made after the resize, which may move the array and would leave an earlier span
        // dangling.
        const std::span<std::uint32_t> indices = std::span(_mesh.geometry.indices).subspan(_part.firstIndex);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // With a first vertex of 24, the corners (0, 1, 2) become (24, 26, 25): the swap turns
            // the winding round, and the shift makes them count from the mesh's start.
            const glm::uvec3 triangle = ToEngineTriangle({corners[i], corners[i + 1], corners[i + 2]}) +
                                        static_cast<unsigned>(_part.firstVertex);
            indices[i] = triangle.x;
            indices[i + 1] = triangle.y;
            indices[i + 2] = triangle.z;
        }
    }

    void ReadMorphTargets() {
        // Without `targetNames` the mesh has no morph targets, so a primitive that has some is
        // refused here.
        Require(_primitive.targets.size() == _mesh.morphTargets.size(),
                "\"extras.targetNames\" must name each morph target of a mesh");
        for (std::size_t target = 0; target < _primitive.targets.size(); ++target) {
            const auto moves = ReadAttribute(_primitive.targets[target], "POSITION", Vector4(0.0f));
            const auto turns = ReadAttribute(_primitive.targets[target], "NORMAL", Vector4(0.0f));
            for (std::size_t i = 0; i < moves.size(); ++i) {
                const MorphTarget::Shift shift{static_cast<std::uint32_t>(_part.firstVertex + i),
                                               ToEngineVector(moves[i]), ToEngineVector(turns[i])};
                // Only vertices that a target changes are stored, which is why each shift carries
                // its vertex number, counted over the whole mesh. A negated zero still equals zero
                // here.
                if (shift.position != Vector3(0.0f) || shift.normal != Vector3(0.0f)) {
                    _mesh.morphTargets[target].shifts.push_back(shift);
                }
            }
        }
    }

    void ReadJointWeights() {
        const auto joints = ReadAttribute(_primitive.attributes, "JOINTS_0", Vector4(0.0f));
        // Without stored weights, a vertex follows its first joint alone.
        const auto weights = ReadAttribute(_primitive.attributes, "WEIGHTS_0", {1, 0, 0, 0});
        _mesh.jointWeights.reserve(_mesh.jointWeights.size() + joints.size());
        for (std::size_t i = 0; i < joints.size(); ++i) {
            _mesh.jointWeights.push_back({glm::u8vec4(glm::clamp(joints[i], 0.0f, 255.0f)), weights[i]});
        }
    }

    const tinygltf::Model& _file;
    const tinygltf::Primitive& _primitive;
    MeshData& _mesh;
    MeshPart _part;
};

}  // namespace

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh) {
    MeshData data;
    if (mesh.extras.Has("targetNames")) {
        const tinygltf::Value& names = mesh.extras.Get("targetNames");
        for (std::size_t i = 0; i < names.ArrayLen(); ++i) {
            data.morphTargets.push_back({.name = names.Get(static_cast<int>(i)).Get<std::string>()});
        }
    }
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // A new reader each time, so that `_part` starts out empty.
        PrimitiveReader(file, primitive, data).Read();
    }
    return data;
}

}  // namespace engine::gltf
