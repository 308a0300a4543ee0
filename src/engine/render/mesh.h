#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/sha256.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu/data_texture.h"
#include "engine/render/gpu/geometry_buffer.h"

namespace engine {

/// The share of a mesh that one material covers. Its indices name only its own vertices.
struct MeshPart {
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct MorphTarget {
    /// What the full weight adds to one vertex.
    struct Shift {
        std::uint32_t vertex = 0;
        Vector3 position{};
        Vector3 normal{};
    };

    std::string name;
    /// Only of the vertices that move.
    std::vector<Shift> shifts;
};

/// The joints that one vertex follows. The weights add up to 1.
struct JointWeights {
    glm::u8vec4 joints{};
    Vector4 weights{};
};

/// `JointWeights` as a mesh keeps them: the weights in sixteen bits each, adding up to exactly 65535.
struct PackedJointWeights {
    explicit PackedJointWeights(const JointWeights& weights);
    float Weight(int slot) const { return static_cast<float>(weights[slot]) * (1.0f / 65535.0f); }

    glm::u8vec4 joints{};
    glm::u16vec4 weights{};
};

/// Three for each triangle. In sixteen bits where the mesh has few enough vertices, which halves them here and on the
/// graphics device.
class MeshIndices {
public:
    MeshIndices(std::span<const std::uint16_t> indices)
        : _data(indices.data()), _size(indices.size()), _isShort(true) {}
    MeshIndices(std::span<const std::uint32_t> indices) : _data(indices.data()), _size(indices.size()) {}

    std::size_t size() const { return _size; }
    std::uint32_t operator[](std::size_t i) const {
        return _isShort ? static_cast<const std::uint16_t*>(_data)[i] : static_cast<const std::uint32_t*>(_data)[i];
    }
    bool IsShort() const { return _isShort; }

private:
    const void* _data;
    std::size_t _size;
    bool _isShort = false;
};

/// A share of a part's triangles that is culled on its own. Its indices are one range on the device.
struct MeshCluster {
    /// Into the device's indices, which hold the clusters after the mesh's own indices.
    IndexRange range;
    /// Of its vertices at rest and with any one morph target at full weight.
    Bounds bounds;
    /// Of a skin: its share of `Mesh::Reaches`.
    std::size_t firstReach = 0;
    std::size_t reachCount = 0;
};

/// The box of the vertices of a cluster that one joint moves, at rest.
struct JointReach {
    std::size_t joint = 0;
    Bounds bounds;
};

struct MeshData {
    Geometry geometry;
    std::vector<MeshPart> parts;
    std::vector<MorphTarget> morphTargets;
    /// One for each vertex; empty without a skin.
    std::vector<JointWeights> jointWeights;
};

/// A shape that never changes, shared by all the renderers that show it.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Gives the device's memory back for every mesh that no camera has seen for `seconds` of game time, such as the
    /// outfits of clients who have left; game time, so that a game left in the background comes back as it went. One
    /// seen again goes to the device again when it is drawn. On the main thread.
    static void LetGoOfDeviceCopiesUnseenFor(double seconds);
    /// That a camera sees it now.
    void NoteSeen() const { _lastSeen = Time::Now(TimeBase::Game); }

    /// Lets go of the vertices, indices, skin and morph shifts, which `readAgain` gives back the first time that any of
    /// them is asked for, from any thread. What is known of the mesh without them stays: its parts, bounds, counts and
    /// the names of its morph targets. A mesh that a file holds needs them only once something shows it.
    /// `source` names where it comes from in errors. What comes back must be what was let go of, to the last byte,
    /// which a digest kept of it tells: else it is an `AssetError` that says that the source has changed, and the mesh
    /// stays without its numbers. A mesh that differed in any number could lead its clusters and buffers outside their
    /// arrays.
    void LetGoUntilUsed(std::string source, std::function<MeshData()> readAgain);

    std::span<const PackedVertex> Vertices() const {
        Read();
        return _vertices;
    }
    std::size_t VertexCount() const { return _vertexCount; }
    MeshIndices Indices() const;
    std::span<const MeshPart> Parts() const { return _data.parts; }
    std::span<const MorphTarget> MorphTargets() const {
        Read();
        return _data.morphTargets;
    }
    std::size_t MorphTargetCount() const { return _morphNames.size(); }
    std::span<const std::string> MorphTargetNames() const { return _morphNames; }
    std::span<const PackedJointWeights> Skin() const {
        Read();
        return _skin;
    }
    bool HasSkin() const { return _hasSkin; }
    /// Holds the mesh at rest, and with any one morph target at full weight.
    const Bounds& GetBounds() const { return _bounds; }
    /// By joint, the bounds of the vertices that it moves, at rest. Each skinned vertex is a weighted mean of where its
    /// joints take it, so the union of these boxes as the joints carry them holds the skinned mesh.
    std::span<const Bounds> JointBounds() const { return _jointBounds; }

    /// The clusters of a part, in the order of their indices; empty if the part is drawn whole. Those of a skin are
    /// the triangles that follow one joint the most, and else runs of triangles in their own order. Worked out on
    /// first use.
    std::span<const MeshCluster> Clusters(std::size_t part) const;
    std::span<const JointReach> Reaches(const MeshCluster& cluster) const {
        return std::span(_reaches).subspan(cluster.firstReach, cluster.reachCount);
    }

    /// On the device, after the clusters, of a mesh with morph targets: a triangle that covers nothing, which makes the
    /// device ready for a shader's variant without drawing anything.
    IndexRange StillTriangle() const;

    /// Whether the device can move it by its joints and morph targets, which it can where they are few enough.
    bool CanDeformOnDevice() const;
    /// Uploaded on first use, with the skin if it has one. Needs a context.
    const GeometryBuffer& Buffer() const;
    /// What each morph target at full weight adds to each vertex, as a vertex stage reads it. Uploaded on first use.
    /// Needs a context.
    const DataTexture& MorphDeltas() const;

private:
    /// Packs the vertices, indices and skin of `_data`.
    void Pack() const;
    /// Reads again what was let go of, if it was.
    void Read() const {
        if (_readAgain && !_isRead.load(std::memory_order_acquire)) {
            ReadOnce();
        }
    }
    /// Under a lock rather than `std::call_once`, through which a throw may not pass everywhere: it hangs the next
    /// caller where `pthread_once` cannot be left by an exception.
    void ReadOnce() const;
    void TakeAgain() const;
    /// Among those that hold a copy on the device.
    void ListOnDevice() const;
    struct Numbers;
    /// Moves out what `LetGoUntilUsed` lets go of.
    Numbers TakeNumbers() const;
    void IncludeInBounds(std::size_t vertex, Vector3 position);
    void MakeClusters() const;
    /// Appends the clusters of one part, and their indices.
    void MakeClusters(const MeshPart& part, std::span<const Bounds> vertexReach,
                      std::vector<std::uint32_t>& clustered) const;

    /// Without its vertices, its indices where they fit in `_shortIndices`, and its skin. What may be let go of and
    /// read again is mutable, as reading it again changes nothing that can be seen.
    mutable MeshData _data;
    mutable std::vector<PackedVertex> _vertices;
    mutable std::vector<std::uint16_t> _shortIndices;
    mutable std::vector<PackedJointWeights> _skin;
    std::size_t _vertexCount = 0;
    std::vector<std::string> _morphNames;
    bool _hasSkin = false;
    std::string _source;
    std::function<MeshData()> _readAgain;
    std::shared_future<Sha256::Value> _numbersDigest;
    mutable std::mutex _readLock;
    mutable std::atomic<bool> _isRead = false;
    Bounds _bounds;
    std::vector<Bounds> _jointBounds;
    mutable bool _hasClusters = false;
    /// By part, its share of `_clusters`.
    mutable std::vector<std::pair<std::size_t, std::size_t>> _partClusters;
    mutable std::vector<MeshCluster> _clusters;
    mutable std::vector<JointReach> _reaches;
    mutable IndexRange _stillTriangle;
    /// The clusters' indices, after the mesh's own, as the device has them.
    mutable std::vector<std::uint16_t> _clusteredShortIndices;
    mutable std::vector<std::uint32_t> _clusteredIndices;
    mutable GeometryBuffer _buffer;
    mutable DataTexture _morphDeltas;
    mutable double _lastSeen = 0.0;
    /// Whether it is among those that hold a copy on the device.
    mutable bool _isListed = false;
};

}  // namespace engine
