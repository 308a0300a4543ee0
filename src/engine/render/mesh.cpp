#include "engine/render/mesh.h"

namespace engine {

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    for (const Vertex& vertex : Vertices()) {
        _bounds.Include(vertex.position);
    }
    for (const MorphTarget& target : MorphTargets()) {
        for (const MorphTarget::Shift& shift : target.shifts) {
            _bounds.Include(Vertices()[shift.vertex].position + shift.position);
        }
    }
}

const GeometryBuffer& Mesh::Buffer() const {
    if (!_buffer.IsUploaded()) {
        _buffer.Upload(_data.geometry, /*isPassing=*/false);
    }
    return _buffer;
}

}  // namespace engine
