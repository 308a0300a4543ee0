#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;

struct ModelNode {
    std::string name;
    /// The names from the top of the model down to this node, joined by "/".
    std::string path;
    /// Stands before this node in the model's list; none at the top.
    std::optional<std::size_t> parent;
    Vector3 position{};
    Quaternion rotation = kNoRotation;
    Vector3 scale{1.0f};

    std::shared_ptr<Mesh> mesh;
    /// One for each part of the mesh.
    std::vector<std::string> materialNames;
    /// Places in the model's list of nodes.
    std::vector<std::size_t> joints;
    std::vector<Matrix4> inverseBindMatrices;
};

/// The keys of one property of one node.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale, MorphWeights };

    std::string nodePath;
    Property property = Property::Position;
    /// Values jump at the keys, instead of running straight from one to the next.
    bool isStepped = false;
    std::vector<float> times;
    /// For each key: x, y, z; or of a rotation x, y, z, w; or one weight for each of `morphNames`.
    std::vector<float> values;
    std::vector<std::string> morphNames;
};

struct ModelClip {
    std::string name;
    std::vector<ModelChannel> channels;
};

/// A binary glTF file as an asset, converted to the engine's space.
class Model {
public:
    static void Describe(TypeBuilder<Model>& type);

    Model(std::vector<ModelNode> nodes, std::vector<ModelClip> clips)
        : _nodes(std::move(nodes)), _clips(std::move(clips)) {}

    std::span<const ModelNode> Nodes() const { return _nodes; }
    /// Null when there is none of that name.
    const ModelClip* FindClip(std::string_view name) const;

    /// Adds the nodes below `object`, those with a mesh with a `MeshRenderer` and "materials/<name>.json".
    void ExpandInto(SceneObject& object) const;

private:
    std::vector<ModelNode> _nodes;
    std::vector<ModelClip> _clips;
};

}  // namespace engine
