/*
 * Reads a binary glTF model into nodes, meshes and animation clips, and lets meshes drop their
 * numbers and fetch them again later. `ModelReader` parses the bytes, then reads meshes, the
 * scene's nodes, skins and animations in that order, since each step looks things up in the ones
 * before. If the model came from a file, `Extract` then cuts out of the parsed file the little
 * that each mesh needs to be read again. The loader given to the mesh reads that stretch of the
 * file, rebuilds a small glTF model from it and runs `ReadMesh` as at first.
 */
#include "engine/render/gltf/gltf_reader.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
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
        // Only the first line of the parser's error is kept; without a line break, `find` gives
        // `npos` and the whole text stays.
        throw DataError("not a binary glTF model: " + error.substr(0, error.find('\n')));
    }
    return file;
}

// Overwrites the front of `fallback` with the numbers there are, at most four. An absent property
// is an empty list and gives the fallback unchanged; a scale of {2, 2, 2} over ones gives (2, 2,
// 2, 1).
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), glm::value_ptr(fallback));
    return fallback;
}

// Every vertex needs joint weights, and its greatest joint number must be below `jointCount`. A
// joint counts even where its weight is zero.
bool FollowsOnly(const Mesh& mesh, std::size_t jointCount) {
    return mesh.Skin().size() == mesh.Vertices().size() &&
           std::ranges::all_of(mesh.Skin(), [&](const PackedJointWeights& vertex) {
               return std::max({vertex.joints.x, vertex.joints.y, vertex.joints.z, vertex.joints.w}) < jointCount;
           });
}

/// Where the binary chunk of a binary glTF file starts, which its header and the length of the text chunk before it
/// tell.
std::size_t BinaryChunkStart(std::string_view bytes) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    std::uint32_t textLength = 0;
    Require(bytes.size() >= kHeader + kChunkHeader, "the file is too short");
    std::memcpy(&textLength, bytes.data() + kHeader, sizeof(textLength));
    // The text's length stands right after the 12 bytes of the header, and the data of the second
    // chunk follows that chunk's own header. With 1000 bytes of text it starts at 12 + 8 + 1000 +
    // 8 = 1028.
    return kHeader + kChunkHeader + textLength + kChunkHeader;
}

/// What a mesh takes from a file, for as long as the mesh lasts, so only what reading its numbers again needs: the
/// mesh, the places of its accessors and of their views, renumbered, and the stretch of the binary chunk that holds
/// those views, which become a buffer of their own.
struct MeshExtract {
    struct Accessor {
        int bufferView = -1;
        std::size_t byteOffset = 0;
        std::size_t count = 0;
        int componentType = -1;
        int type = -1;
        bool normalized = false;
        bool isSparse = false;
    };
    struct View {
        std::size_t byteOffset = 0;
        std::size_t byteLength = 0;
        std::size_t byteStride = 0;
    };

    /// A file of the mesh alone, whose one buffer holds `bytes`, the stretch of the chunk.
    tinygltf::Model File(std::string_view bytes) const {
        // The accessor and view numbers in the extract already count within it, so `ReadMesh` can
        // follow them here just as in the whole file.
        tinygltf::Model file;
        file.meshes.push_back(mesh);
        for (const Accessor& kept : accessors) {
            tinygltf::Accessor& accessor = file.accessors.emplace_back();
            accessor.bufferView = kept.bufferView;
            accessor.byteOffset = kept.byteOffset;
            accessor.count = kept.count;
            accessor.componentType = kept.componentType;
            accessor.type = kept.type;
            accessor.normalized = kept.normalized;
            accessor.sparse.isSparse = kept.isSparse;
        }
        for (const View& kept : views) {
            tinygltf::BufferView& view = file.bufferViews.emplace_back();
            view.buffer = 0;
            view.byteOffset = kept.byteOffset;
            view.byteLength = kept.byteLength;
            view.byteStride = kept.byteStride;
        }
        file.buffers.emplace_back().data.assign(bytes.begin(), bytes.end());
        return file;
    }

    // A copy whose primitives name entries of `accessors`, not those of the file it came from.
    tinygltf::Mesh mesh;
    std::vector<Accessor> accessors;
    std::vector<View> views;
    // Counted from the start of the binary chunk's data, not of the file.
    std::size_t first = 0;
    std::size_t length = 0;
};

/// None where the mesh's numbers lie outside the file's binary chunk.
std::optional<MeshExtract> Extract(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    MeshExtract extract;
    // From numbers in the file to numbers in the extract, so that an accessor or view used twice
    // is kept once.
    std::map<int, int> accessors;
    std::map<int, int> views;
    bool isInChunk = true;
    // Keeps the accessor that `index` names and rewrites `index` in place to its new number. If
    // the mesh names accessors 7, 9 and 7, they become 0, 1 and 0.
    const auto take = [&](int& index) {
        const auto [found, isNew] = accessors.try_emplace(index, static_cast<int>(extract.accessors.size()));
        if (isNew) {
            const tinygltf::Accessor& accessor = Entry(file.accessors, index);
            const auto [view, isNewView] =
                views.try_emplace(accessor.bufferView, static_cast<int>(extract.views.size()));
            if (isNewView) {
                const tinygltf::BufferView& whole = Entry(file.bufferViews, accessor.bufferView);
                isInChunk = isInChunk && whole.buffer == 0;
                extract.views.push_back(
                    {.byteOffset = whole.byteOffset, .byteLength = whole.byteLength, .byteStride = whole.byteStride});
            }
            extract.accessors.push_back({.bufferView = view->second,
                                         .byteOffset = accessor.byteOffset,
                                         .count = accessor.count,
                                         .componentType = accessor.componentType,
                                         .type = accessor.type,
                                         .normalized = accessor.normalized,
                                         .isSparse = accessor.sparse.isSparse});
        }
        index = found->second;
    };
    // The copy is the one renumbered below; `source` stays as it is, still matching the tables of
    // `file`.
    tinygltf::Mesh& mesh = extract.mesh = source;
    for (tinygltf::Primitive& primitive : mesh.primitives) {
        // All attributes are taken, even those that `ReadMesh` does not use, so that no old number
        // is left in the copy.
        for (auto& [name, accessor] : primitive.attributes) {
            take(accessor);
        }
        take(primitive.indices);
        for (auto& target : primitive.targets) {
            for (auto& [name, accessor] : target) {
                take(accessor);
            }
        }
        // The small file has no materials for this to name; the nodes hold the material names.
        primitive.material = -1;
    }
    // In a binary glTF file, the first buffer is the binary chunk when it has no address of its
    // own.
    const bool isChunk = !file.buffers.empty() && file.buffers.front().uri.empty();
    // This also turns away an extract without views, for which `front` below would be undefined.
    if (!isChunk || !isInChunk || extract.views.empty()) {
        return std::nullopt;
    }
    // Finds the one stretch that covers all views, gaps included. Views at 100 to 150 and 400 to
    // 460 give a first byte of 100 and a length of 360.
    std::size_t end = 0;
    extract.first = extract.views.front().byteOffset;
    for (const MeshExtract::View& view : extract.views) {
        extract.first = std::min(extract.first, view.byteOffset);
        end = std::max(end, view.byteOffset + view.byteLength);
    }
    extract.length = end - extract.first;
    if (end > file.buffers.front().data.size()) {
        return std::nullopt;
    }
    // Views now count from the start of the stretch: those at 100 and 400 move to 0 and 300.
    for (MeshExtract::View& view : extract.views) {
        view.byteOffset -= extract.first;
    }
    extract.accessors.shrink_to_fit();
    extract.views.shrink_to_fit();
    return extract;
}

// Serves for a single `Read`, which moves the nodes out of it.
class ModelReader {
public:
    ModelReader(std::string_view bytes, std::optional<GltfSource> source)
        : _file(Parse(bytes)), _source(std::move(source)) {
        // Parsing has succeeded by now, so the headers are only searched in bytes that the parser
        // accepted.
        if (_source) {
            _binaryChunk = BinaryChunkStart(bytes);
        }
    }

    // Meshes come first because nodes share them, and all nodes come before skins and animations,
    // which may name any node of the scene.
    Model Read() {
        for (const tinygltf::Mesh& mesh : _file.meshes) {
            _meshes.push_back(std::make_shared<Mesh>(ReadMesh(_file, mesh)));
        }
        // Without a default scene the number is -1, and the first scene is taken. Nodes that the
        // scene does not reach are left out.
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
        // Last, because fitting skins and reading morph channels still ask the meshes about their
        // contents.
        if (_source) {
            for (std::size_t i = 0; i < _meshes.size(); ++i) {
                LetGoOf(*_meshes[i], _file.meshes[i]);
            }
        }
        return {std::move(_nodes), std::move(clips)};
    }

private:
    // Adds a node and then everything below it, so a parent always stands before its children in
    // `_nodes`.
    void AddNode(int index, std::optional<std::size_t> parent) {
        const tinygltf::Node& source = Entry(_file.nodes, index);
        const std::size_t place = _nodes.size();
        // Noted before going down to the children, so a node that is its own descendant ends here
        // instead of recursing for ever.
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
                // An empty name stands in for a missing material, so that names and primitives
                // keep the same order and number.
                node.materialNames.push_back(hasMaterial ? Entry(_file.materials, primitive.material).name : "");
            }
        }
        // Must come before the children, which look up their parent's path by `place`. They get a
        // place and not a reference, since `_nodes` may move as it grows.
        _nodes.push_back(std::move(node));
        for (const int child : source.children) {
            AddNode(child, place);
        }
    }

    /// Until something shows it, a mesh keeps only what is known of it without its numbers, which it reads again from
    /// the stretch of the file that holds them.
    void LetGoOf(Mesh& mesh, const tinygltf::Mesh& source) const {
        // A mesh that cannot be cut out of the chunk simply keeps its numbers.
        std::optional<MeshExtract> found = Extract(_file, source);
        if (!found) {
            return;
        }
        // The loader may run long after this reader is gone, so it holds its own copies and not
        // `this`. The extract is shared, so copying the loader does not copy it. `from` counts
        // within the file: a chunk at 1028 and a stretch at 100 give 1128.
        mesh.LetGoUntilUsed(_source->asset, [source = *_source, from = _binaryChunk + found->first,
                                             extract = std::make_shared<const MeshExtract>(*std::move(found))] {
            std::optional<std::string> bytes = ReadFilePart(source.file, from, extract->length);
            if (!bytes) {
                throw AssetError(source.asset, "the file cannot be read again");
            }
            const tinygltf::Model file = extract->File(*bytes);
            // Errors from `ReadMesh` do not say which asset they are about, so they are thrown
            // anew with its name.
            try {
                return ReadMesh(file, file.meshes.front());
            } catch (const DataError& error) {
                throw AssetError(source.asset, error.what());
            }
        });
    }

    // Turns a node's number in the file into its place in `_nodes`; a missing number, -1, is
    // refused too.
    std::size_t PlaceOf(int index) const {
        Require(_places.contains(index), "a skin or an animation names a node outside the scene");
        return _places.at(index);
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        const std::vector<float> matrices = ReadNumbers(_file, skin.inverseBindMatrices);
        // One matrix of 16 numbers for each joint. The mesh is tested before `FollowsOnly` looks
        // into it.
        Require(matrices.size() == skin.joints.size() * 16 && node.mesh && FollowsOnly(*node.mesh, skin.joints.size()),
                "a skin does not fit its mesh");
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            node.joints.push_back(PlaceOf(skin.joints[i]));
            node.inverseBindMatrices.push_back(ToEngineMatrix(glm::make_mat4(&matrices[i * 16])));
        }
    }

    ModelChannel ReadChannel(const tinygltf::AnimationChannel& source,
                             const tinygltf::AnimationSampler& sampler) const {
        // All nodes have been added by now, so the reference stays good.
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
            const std::span<const std::string> names = node.mesh->MorphTargetNames();
            channel.morphNames.assign(names.begin(), names.end());
            // A key of a morph channel holds one weight for each of the mesh's morph targets.
            valuesPerKey = channel.morphNames.size();
        } else {
            ReadPoses(source.target_path, sampler.output, channel);
            valuesPerKey = channel.property == ModelChannel::Property::Rotation ? 4 : 3;
        }
        // Five rotation keys need 5 * 4 = 20 numbers. A cubic spline stores two tangents beside
        // each value, 60 numbers in all, and so fails here.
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
                // A scale is not mirrored: flipping Z before and after scaling cancels out,
                // whereas a negated Z would turn the node inside out.
                const Vector3 vector = channel.property == Position ? ToEngineVector(value) : Vector3(value);
                channel.values.insert(channel.values.end(), {vector.x, vector.y, vector.z});
            }
        }
    }

    tinygltf::Model _file;
    /// Where the bytes came from, if from a file.
    std::optional<GltfSource> _source;
    // Where the binary chunk's data starts in the file; set only when there is a source.
    std::size_t _binaryChunk = 0;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::vector<ModelNode> _nodes;
    /// Where in `_nodes` each node of the file went.
    std::map<int, std::size_t> _places;
};

}  // namespace
}  // namespace gltf

std::optional<GltfSource> SourceOf(const std::string& asset) {
    std::optional<std::filesystem::path> file = Assets::Locate(asset);
    return file ? std::optional<GltfSource>({.asset = asset, .file = *std::move(file)}) : std::nullopt;
}

// The model keeps no view of `bytes`, so they need to last only for this call.
Model ReadGltf(std::string_view bytes, std::optional<GltfSource> source) {
    return gltf::ModelReader(bytes, std::move(source)).Read();
}

}  // namespace engine
