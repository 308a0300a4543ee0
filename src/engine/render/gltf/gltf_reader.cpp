#include "engine/render/gltf/gltf_reader.h"

#include <algorithm>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf/gltf_mesh.h"
#include "engine/render/gltf/gltf_space.h"

namespace engine {
namespace gltf {
namespace {

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        throw DataError("not a binary glTF model: " + error.substr(0, error.find('\n')));
    }
    return file;
}

Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), glm::value_ptr(fallback));
    return fallback;
}

bool FollowsOnly(const Mesh& mesh, std::size_t jointCount) {
    return mesh.Skin().size() == mesh.Vertices().size() &&
           std::ranges::all_of(mesh.Skin(), [&](const PackedJointWeights& vertex) {
               return std::max({vertex.joints.x, vertex.joints.y, vertex.joints.z, vertex.joints.w}) < jointCount;
           });
}

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) : _file(Parse(bytes)) {}

    Model Read() {
        for (const tinygltf::Mesh& mesh : _file.meshes) {
            _meshes.push_back(std::make_shared<Mesh>(ReadMesh(_file, mesh)));
        }
        for (const int root : Entry(_file.scenes, std::max(_file.defaultScene, 0)).nodes) {
            AddNode(root, std::nullopt);
        }
        for (const auto& [index, place] : _places) {
            if (const int skin = Entry(_file.nodes, index).skin; skin >= 0) {
                ReadSkin(Entry(_file.skins, skin), _nodes[place]);
            }
        }
        std::vector<ModelClip> clips;
        for (const tinygltf::Animation& animation : _file.animations) {
            ModelClip& clip = clips.emplace_back(animation.name);
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                clip.channels.push_back(ReadChannel(channel, Entry(animation.samplers, channel.sampler)));
            }
        }
        return {std::move(_nodes), std::move(clips)};
    }

private:
    void AddNode(int index, std::optional<std::size_t> parent) {
        const tinygltf::Node& source = Entry(_file.nodes, index);
        const std::size_t place = _nodes.size();
        Require(_places.emplace(index, place).second, "a node has two parents");
        Require(source.matrix.empty(), "nodes placed by a matrix are not supported");
        ModelNode node{
            .name = source.name,
            .path = parent ? _nodes[*parent].path + "/" + source.name : source.name,
            .parent = parent,
            .position = ToEngineVector(ToVector(source.translation, Vector4(0.0f))),
            .rotation = ToEngineRotation(ToVector(source.rotation, {0, 0, 0, 1})),
            .scale = ToVector(source.scale, Vector4(1.0f)),
        };
        if (source.mesh >= 0) {
            node.mesh = Entry(_meshes, source.mesh);
            for (const tinygltf::Primitive& primitive : Entry(_file.meshes, source.mesh).primitives) {
                const bool hasMaterial = primitive.material >= 0;
                node.materialNames.push_back(hasMaterial ? Entry(_file.materials, primitive.material).name : "");
            }
        }
        _nodes.push_back(std::move(node));
        for (const int child : source.children) {
            AddNode(child, place);
        }
    }

    std::size_t PlaceOf(int index) const {
        Require(_places.contains(index), "a skin or an animation names a node outside the scene");
        return _places.at(index);
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        const std::vector<float> matrices = ReadNumbers(_file, skin.inverseBindMatrices);
        Require(matrices.size() == skin.joints.size() * 16 && node.mesh && FollowsOnly(*node.mesh, skin.joints.size()),
                "a skin does not fit its mesh");
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            node.joints.push_back(PlaceOf(skin.joints[i]));
            node.inverseBindMatrices.push_back(ToEngineMatrix(glm::make_mat4(&matrices[i * 16])));
        }
    }

    ModelChannel ReadChannel(const tinygltf::AnimationChannel& source,
                             const tinygltf::AnimationSampler& sampler) const {
        const ModelNode& node = _nodes[PlaceOf(source.target_node)];
        ModelChannel channel{
            .nodePath = node.path,
            .isStepped = sampler.interpolation == "STEP",
            .times = ReadNumbers(_file, sampler.input),
        };
        std::size_t valuesPerKey = 0;
        if (source.target_path == "weights") {
            Require(node.mesh != nullptr, "an animation morphs a node that has no mesh");
            channel.property = ModelChannel::Property::MorphWeights;
            channel.values = ReadNumbers(_file, sampler.output);
            for (const MorphTarget& target : node.mesh->MorphTargets()) {
                channel.morphNames.push_back(target.name);
            }
            valuesPerKey = channel.morphNames.size();
        } else {
            ReadPoses(source.target_path, sampler.output, channel);
            valuesPerKey = channel.property == ModelChannel::Property::Rotation ? 4 : 3;
        }
        Require(channel.values.size() == channel.times.size() * valuesPerKey,
                "an animation must have one value a key; cubic splines are not supported");
        return channel;
    }

    void ReadPoses(const std::string& path, int accessor, ModelChannel& channel) const {
        using enum ModelChannel::Property;
        channel.property = path == "rotation" ? Rotation : path == "scale" ? Scale : Position;
        for (const Vector4& value : ReadVectors(_file, accessor)) {
            if (channel.property == Rotation) {
                const Quaternion rotation = ToEngineRotation(value);
                channel.values.insert(channel.values.end(), {rotation.x, rotation.y, rotation.z, rotation.w});
            } else {
                const Vector3 vector = channel.property == Position ? ToEngineVector(value) : Vector3(value);
                channel.values.insert(channel.values.end(), {vector.x, vector.y, vector.z});
            }
        }
    }

    tinygltf::Model _file;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::vector<ModelNode> _nodes;
    /// Where in `_nodes` each node of the file went.
    std::map<int, std::size_t> _places;
};

}  // namespace
}  // namespace gltf

Model ReadGltf(std::string_view bytes) {
    return gltf::ModelReader(bytes).Read();
}

}  // namespace engine
