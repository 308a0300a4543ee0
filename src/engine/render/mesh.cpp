#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <future>
#include <limits>
#include <numeric>
#include <utility>

#include <glm/gtc/packing.hpp>

#include "engine/core/errors.h"
#include "engine/core/worker.h"
#include "engine/render/gpu/deformation.h"

namespace engine {
namespace {

/// A skinned part is split by joint from this many triangles, and one that does not move from the second number, into
/// runs of the third. Below that a draw call costs more than the triangles that culling might save.
constexpr std::size_t kClusteredSkinTriangles = 512;
constexpr std::size_t kClusteredStillTriangles = 1024;
constexpr std::size_t kStillClusterTriangles = 512;

// The numbers that a digest reads lie side by side, with no padding between them whose bytes could be anything.
static_assert(sizeof(PackedVertex) == 3 * 4 + 4 * 2 + 4 * 2 + 2 * 4);
static_assert(sizeof(PackedJointWeights) == 4 + 4 * 2);
static_assert(sizeof(MorphTarget::Shift) == 4 + 2 * 3 * 4);

/// How far a vertex that the morph targets move may go, at weights from 0 to 1 in any mix.
struct MorphedVertex {
    std::size_t vertex = 0;
    /// The sums of the shifts that lower and of those that raise each coordinate.
    Vector3 low{};
    Vector3 high{};
};

/// Where the digests of large meshes are worked out, one after another, while the start goes on.
Worker& DigestWorker() {
    // The digests' library starts first, so that it tidies up at exit only once the worker has ended; else what it
    // keeps for the worker's thread would be left behind.
    [[maybe_unused]] static const Sha256 started;
    static Worker worker;
    return worker;
}

std::vector<MorphedVertex> MorphReach(std::span<const MorphTarget> targets, std::size_t vertexCount) {
    std::vector<MorphedVertex> reach;
    if (targets.empty()) {
        return reach;
    }
    std::vector<MorphedVertex> all(vertexCount);
    for (const MorphTarget& target : targets) {
        for (const MorphTarget::Shift& shift : target.shifts) {
            MorphedVertex& each = all.at(shift.vertex);
            each.low += glm::min(shift.position, 0.0f);
            each.high += glm::max(shift.position, 0.0f);
        }
    }
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        if (all[vertex].low != all[vertex].high) {
            reach.push_back({.vertex = vertex, .low = all[vertex].low, .high = all[vertex].high});
        }
    }
    return reach;
}

}  // namespace

PackedJointWeights::PackedJointWeights(const JointWeights& weights) : joints(weights.joints) {
    constexpr float kWhole = std::numeric_limits<std::uint16_t>::max();
    const float sum = weights.weights.x + weights.weights.y + weights.weights.z + weights.weights.w;
    if (!(sum > 0.0f)) {
        return;
    }
    const Vector4 shares = weights.weights / sum;
    int kept = 0;
    int heaviest = 0;
    for (int slot = 0; slot < 4; ++slot) {
        this->weights[slot] = static_cast<std::uint16_t>(std::clamp(std::round(shares[slot] * kWhole), 0.0f, kWhole));
        kept += this->weights[slot];
        heaviest = shares[slot] > shares[heaviest] ? slot : heaviest;
    }
    // Rounding may leave the sum a little off; the heaviest weight takes the difference.
    this->weights[heaviest] = static_cast<std::uint16_t>(this->weights[heaviest] + static_cast<int>(kWhole) - kept);
}

PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      normal(glm::packSnorm<std::int16_t>(Vector4(vertex.normal, 0.0f))),
      color(glm::packUnorm<std::uint16_t>(vertex.color)),
      uv(vertex.uv) {}

namespace {

/// The meshes that hold a copy on the device; on the main thread, where all drawing is.
std::vector<std::weak_ptr<const Mesh>> meshesOnDevice;

}  // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    Pack();
    _vertexCount = _vertices.size();
    _hasSkin = !_skin.empty();
    for (const MorphTarget& target : _data.morphTargets) {
        _morphNames.push_back(target.name);
    }
    for (std::size_t vertex = 0; vertex < _vertices.size(); ++vertex) {
        IncludeInBounds(vertex, _vertices[vertex].position);
    }
    for (const auto& [vertex, low, high] : MorphReach(MorphTargets(), _vertices.size())) {
        IncludeInBounds(vertex, _vertices[vertex].position + low);
        IncludeInBounds(vertex, _vertices[vertex].position + high);
    }
}

void Mesh::Pack() const {
    _vertices = std::vector<PackedVertex>(_data.geometry.vertices.begin(), _data.geometry.vertices.end());
    _data.geometry.vertices = std::vector<Vertex>();
    if (_vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        _shortIndices.assign(_data.geometry.indices.begin(), _data.geometry.indices.end());
        _data.geometry.indices = std::vector<std::uint32_t>();
    }
    _skin.reserve(_data.jointWeights.size());
    for (const JointWeights& weights : _data.jointWeights) {
        _skin.emplace_back(weights);
    }
    _data.jointWeights = std::vector<JointWeights>();
}

/// What a mesh lets go of, as it packed it.
struct Mesh::Numbers {
    std::size_t Bytes() const {
        std::size_t bytes = std::span(vertices).size_bytes() + std::span(shortIndices).size_bytes() +
                            std::span(indices).size_bytes() + std::span(skin).size_bytes();
        for (const std::vector<MorphTarget::Shift>& target : shifts) {
            bytes += std::span(target).size_bytes();
        }
        return bytes;
    }

    Sha256::Value Digest() const {
        // Each list's length goes before it, so that numbers moved from the end of one to the start of the next tell.
        Sha256 digest;
        const auto add = [&]<class Item>(const std::vector<Item>& items) {
            const std::uint64_t size = items.size();
            digest.Add(std::as_bytes(std::span(&size, 1))).Add(std::as_bytes(std::span(items)));
        };
        add(vertices);
        add(shortIndices);
        add(indices);
        add(skin);
        for (const std::vector<MorphTarget::Shift>& target : shifts) {
            add(target);
        }
        return digest.Finish();
    }

    std::vector<PackedVertex> vertices;
    std::vector<std::uint16_t> shortIndices;
    std::vector<std::uint32_t> indices;
    std::vector<PackedJointWeights> skin;
    /// By morph target.
    std::vector<std::vector<MorphTarget::Shift>> shifts;
};

void Mesh::LetGoUntilUsed(std::string source, std::function<MeshData()> readAgain) {
    // Below this many bytes, handing the digest over costs about as much as working it out.
    constexpr std::size_t kDigestedOnAWorker = 16 * 1024;
    _source = std::move(source);
    _readAgain = std::move(readAgain);
    Numbers numbers = TakeNumbers();
    if (numbers.Bytes() < kDigestedOnAWorker) {
        std::promise<Sha256::Value> digest;
        digest.set_value(numbers.Digest());
        _numbersDigest = digest.get_future().share();
    } else {
        // The start has better use for this thread. The worker lets go of the numbers once it has their digest.
        _numbersDigest = DigestWorker().Run([numbers = std::move(numbers)]() mutable {
            const Numbers taken = std::move(numbers);
            return taken.Digest();
        });
    }
}

Mesh::Numbers Mesh::TakeNumbers() const {
    Numbers numbers{
        .vertices = std::exchange(_vertices, {}),
        .shortIndices = std::exchange(_shortIndices, {}),
        .indices = std::exchange(_data.geometry.indices, {}),
        .skin = std::exchange(_skin, {}),
    };
    for (MorphTarget& target : _data.morphTargets) {
        numbers.shifts.push_back(std::exchange(target.shifts, {}));
    }
    return numbers;
}

void Mesh::ReadOnce() const {
    const std::scoped_lock lock(_readLock);
    if (!_isRead.load(std::memory_order_relaxed)) {
        TakeAgain();
        _isRead.store(true, std::memory_order_release);
    }
}

void Mesh::TakeAgain() const {
    MeshData data = _readAgain();
    const AssetError changed(_source, "the file has changed since it was first read");
    // What callers may hold, the parts and the morph targets, stays where it is, so the new reading must have as many.
    const bool fits = std::ranges::equal(data.parts, _data.parts,
                                         [](const MeshPart& a, const MeshPart& b) {
                                             return a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
                                                    a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
                                         }) &&
                      std::ranges::equal(data.morphTargets, _morphNames, {}, &MorphTarget::name);
    if (!fits) {
        throw changed;
    }
    _data.geometry = std::move(data.geometry);
    _data.jointWeights = std::move(data.jointWeights);
    for (std::size_t i = 0; i < _data.morphTargets.size(); ++i) {
        _data.morphTargets[i].shifts = std::move(data.morphTargets[i].shifts);
    }
    Pack();
    // Taken out while they are compared, and put back only if they are the same.
    Numbers numbers = TakeNumbers();
    if (numbers.Digest() != _numbersDigest.get()) {
        throw changed;
    }
    _vertices = std::move(numbers.vertices);
    _shortIndices = std::move(numbers.shortIndices);
    _data.geometry.indices = std::move(numbers.indices);
    _skin = std::move(numbers.skin);
    for (std::size_t i = 0; i < _data.morphTargets.size(); ++i) {
        _data.morphTargets[i].shifts = std::move(numbers.shifts[i]);
    }
}

void Mesh::IncludeInBounds(std::size_t vertex, Vector3 position) {
    _bounds.Include(position);
    if (vertex < _skin.size()) {
        const PackedJointWeights& skin = _skin[vertex];
        for (int slot = 0; slot < 4; ++slot) {
            if (skin.weights[slot] != 0) {
                const std::size_t joint = skin.joints[slot];
                _jointBounds.resize(std::max(_jointBounds.size(), joint + 1));
                _jointBounds[joint].Include(position);
            }
        }
    }
}

MeshIndices Mesh::Indices() const {
    Read();
    return _shortIndices.empty() ? MeshIndices(_data.geometry.indices) : MeshIndices(_shortIndices);
}

std::span<const MeshCluster> Mesh::Clusters(std::size_t part) const {
    if (!_hasClusters) {
        MakeClusters();
    }
    const auto [first, count] = _partClusters.at(part);
    return std::span(_clusters).subspan(first, count);
}

void Mesh::MakeClusters() const {
    Read();
    _hasClusters = true;
    // Where each vertex may be, morphs included.
    std::vector<Bounds> vertexReach(_vertices.size());
    for (std::size_t vertex = 0; vertex < _vertices.size(); ++vertex) {
        vertexReach[vertex].Include(_vertices[vertex].position);
    }
    for (const auto& [vertex, low, high] : MorphReach(MorphTargets(), _vertices.size())) {
        vertexReach[vertex].Include(_vertices[vertex].position + low);
        vertexReach[vertex].Include(_vertices[vertex].position + high);
    }
    std::vector<std::uint32_t> clustered;
    for (const MeshPart& part : Parts()) {
        const std::size_t first = _clusters.size();
        MakeClusters(part, vertexReach, clustered);
        _partClusters.emplace_back(first, _clusters.size() - first);
    }
    if (!MorphTargets().empty()) {
        // One triangle without area, for drawing the variant that morphs before any weight is set.
        _stillTriangle = {.first = Indices().size() + clustered.size(), .count = 3};
        clustered.insert(clustered.end(), 3, 0u);
    }
    if (_shortIndices.empty()) {
        _clusteredIndices = std::move(clustered);
    } else {
        _clusteredShortIndices.assign(clustered.begin(), clustered.end());
    }
}

void Mesh::MakeClusters(const MeshPart& part, std::span<const Bounds> vertexReach,
                        std::vector<std::uint32_t>& clustered) const {
    const bool isSkinned = !_skin.empty();
    const std::size_t triangleCount = part.indexCount / 3;
    if (triangleCount < (isSkinned ? kClusteredSkinTriangles : kClusteredStillTriangles)) {
        return;
    }
    const MeshIndices indices = Indices();
    const auto corner = [&](std::uint32_t triangle, std::size_t k) {
        return indices[part.firstIndex + 3 * triangle + k];
    };
    std::vector<std::uint32_t> order(triangleCount);
    std::iota(order.begin(), order.end(), 0u);
    std::vector<std::size_t> ends;
    if (isSkinned) {
        // The joint that has the most weight over the three corners.
        std::vector<float> weights(_jointBounds.size());
        std::vector<std::size_t> leading(triangleCount);
        for (std::uint32_t triangle = 0; triangle < triangleCount; ++triangle) {
            std::ranges::fill(weights, 0.0f);
            for (std::size_t k = 0; k < 3; ++k) {
                const PackedJointWeights& skin = _skin[corner(triangle, k)];
                for (int slot = 0; slot < 4; ++slot) {
                    if (skin.weights[slot] != 0) {
                        weights[skin.joints[slot]] += skin.Weight(slot);
                    }
                }
            }
            leading[triangle] = std::ranges::max_element(weights) - weights.begin();
        }
        // By joint, and in their own order within each.
        std::size_t next = 0;
        for (std::size_t joint = 0; joint < weights.size(); ++joint) {
            for (std::uint32_t triangle = 0; triangle < triangleCount; ++triangle) {
                if (leading[triangle] == joint) {
                    order[next++] = triangle;
                }
            }
            if (ends.empty() ? next > 0 : next > ends.back()) {
                ends.push_back(next);
            }
        }
    } else {
        // Runs of triangles in their own order, which models keep near one another. Sorted by place they would be
        // drawn in another order, which a software device pays for in pixels drawn over and vertices moved twice.
        for (std::size_t end = kStillClusterTriangles; end < triangleCount + kStillClusterTriangles;
             end += kStillClusterTriangles) {
            ends.push_back(std::min(end, triangleCount));
        }
    }

    std::vector<Bounds> byJoint(_jointBounds.size());
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        MeshCluster& cluster = _clusters.emplace_back();
        // Only those of a skin are in an order of their own, after the mesh's indices.
        cluster.range = {.first = isSkinned ? indices.size() + clustered.size() : part.firstIndex + begin * 3,
                         .count = (end - begin) * 3};
        std::ranges::fill(byJoint, Bounds{});
        for (std::size_t i = begin; i < end; ++i) {
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t vertex = corner(order[i], k);
                if (isSkinned) {
                    clustered.push_back(vertex);
                }
                cluster.bounds.Include(vertexReach[vertex]);
                for (int slot = 0; isSkinned && slot < 4; ++slot) {
                    if (_skin[vertex].weights[slot] != 0) {
                        byJoint[_skin[vertex].joints[slot]].Include(vertexReach[vertex]);
                    }
                }
            }
        }
        cluster.firstReach = _reaches.size();
        for (std::size_t joint = 0; joint < byJoint.size(); ++joint) {
            if (!byJoint[joint].IsEmpty()) {
                _reaches.push_back({.joint = joint, .bounds = byJoint[joint]});
            }
        }
        cluster.reachCount = _reaches.size() - cluster.firstReach;
        begin = end;
    }
}

IndexRange Mesh::StillTriangle() const {
    if (!_hasClusters) {
        MakeClusters();
    }
    return _stillTriangle;
}

bool Mesh::CanDeformOnDevice() const {
    const std::size_t texels = MorphTargetCount() * VertexCount() * 2;
    return _jointBounds.size() <= Deformation::kMostJoints && MorphTargetCount() <= Deformation::kMostMorphs &&
           texels <= std::size_t{Deformation::kMorphTextureWidth} * Deformation::kMostMorphTextureRows;
}

void Mesh::LetGoOfDeviceCopiesUnseenFor(double seconds) {
    const double now = Time::Now(TimeBase::Game);
    std::erase_if(meshesOnDevice, [&](const std::weak_ptr<const Mesh>& each) {
        const std::shared_ptr<const Mesh> mesh = each.lock();
        if (!mesh) {
            return true;
        }
        if (now - mesh->_lastSeen < seconds) {
            return false;
        }
        mesh->_buffer = {};
        mesh->_morphDeltas = {};
        mesh->_isListed = false;
        return true;
    });
}

void Mesh::ListOnDevice() const {
    // One that nobody shares is never let go of; every mesh that the engine draws is shared.
    if (!_isListed && !weak_from_this().expired()) {
        meshesOnDevice.push_back(weak_from_this());
        _isListed = true;
    }
}

const GeometryBuffer& Mesh::Buffer() const {
    ListOnDevice();
    if (!_buffer.IsUploaded()) {
        Read();
        if (!_hasClusters) {
            MakeClusters();
        }
        // The clusters' indices follow the mesh's own, which keep the order in which a blended part is drawn.
        const auto upload = [&]<class Index>(std::span<const Index> own, std::span<const Index> clustered) {
            std::vector<Index> all(own.begin(), own.end());
            all.insert(all.end(), clustered.begin(), clustered.end());
            _buffer.Upload(Vertices(), std::span<const Index>(all));
        };
        if (_shortIndices.empty()) {
            upload(std::span<const std::uint32_t>(_data.geometry.indices),
                   std::span<const std::uint32_t>(_clusteredIndices));
        } else {
            upload(std::span<const std::uint16_t>(_shortIndices),
                   std::span<const std::uint16_t>(_clusteredShortIndices));
        }
        if (!_skin.empty()) {
            // As floats, which a software device fetches faster than narrower numbers. A joint without weight adds
            // nothing, but its number must still name one that the shader has.
            struct FloatSkin {
                Vector4 joints;
                Vector4 weights;
            };
            std::vector<FloatSkin> skin(_skin.size());
            for (std::size_t i = 0; i < _skin.size(); ++i) {
                for (int slot = 0; slot < 4; ++slot) {
                    skin[i].joints[slot] = _skin[i].weights[slot] != 0 ? _skin[i].joints[slot] : 0.0f;
                    skin[i].weights[slot] = _skin[i].Weight(slot);
                }
            }
            _buffer.UploadSkin(std::as_bytes(std::span(skin)), sizeof(FloatSkin), offsetof(FloatSkin, joints),
                               offsetof(FloatSkin, weights));
        }
    }
    return _buffer;
}

const DataTexture& Mesh::MorphDeltas() const {
    ListOnDevice();
    if (!_morphDeltas.IsUploaded()) {
        const std::size_t vertexCount = Vertices().size();
        std::vector<Vector4> texels(std::max<std::size_t>(MorphTargets().size() * vertexCount * 2, 1), Vector4(0.0f));
        for (std::size_t target = 0; target < MorphTargets().size(); ++target) {
            for (const MorphTarget::Shift& shift : MorphTargets()[target].shifts) {
                const std::size_t texel = (target * vertexCount + shift.vertex) * 2;
                texels[texel] += Vector4(shift.position, 0.0f);
                texels[texel + 1] += Vector4(shift.normal, 0.0f);
            }
        }
        _morphDeltas.Upload(texels, Deformation::kMorphTextureWidth);
    }
    return _morphDeltas;
}

}  // namespace engine
