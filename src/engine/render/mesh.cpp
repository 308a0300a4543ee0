#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/packing.hpp>

namespace engine {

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

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    _vertices = std::vector<PackedVertex>(_data.geometry.vertices.begin(), _data.geometry.vertices.end());
    if (_data.geometry.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        _shortIndices.assign(_data.geometry.indices.begin(), _data.geometry.indices.end());
        _data.geometry.indices = std::vector<std::uint32_t>();
    }
    _skin.reserve(_data.jointWeights.size());
    for (const JointWeights& weights : _data.jointWeights) {
        _skin.emplace_back(weights);
    }
    _data.jointWeights = std::vector<JointWeights>();
    for (std::size_t vertex = 0; vertex < _vertices.size(); ++vertex) {
        IncludeInBounds(vertex, _vertices[vertex].position);
    }
    for (const MorphTarget& target : MorphTargets()) {
        for (const MorphTarget::Shift& shift : target.shifts) {
            IncludeInBounds(shift.vertex, Vertices()[shift.vertex].position + shift.position);
        }
    }
    _data.geometry.vertices = std::vector<Vertex>();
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
    return _shortIndices.empty() ? MeshIndices(_data.geometry.indices) : MeshIndices(_shortIndices);
}

const GeometryBuffer& Mesh::Buffer() const {
    if (!_buffer.IsUploaded()) {
        if (_shortIndices.empty()) {
            _buffer.Upload(Vertices(), std::span<const std::uint32_t>(_data.geometry.indices));
        } else {
            _buffer.Upload(Vertices(), std::span<const std::uint16_t>(_shortIndices));
        }
    }
    return _buffer;
}

}  // namespace engine
