/*
 * Holds vertices, indices and optional skin data in OpenGL buffers, tied together by one vertex
 * array. The public uploads reduce their input to bytes and meet in the private `Upload`, which
 * makes the objects when there are none, declares the vertex layout when it differs, and fills
 * both buffers. Skin data comes after that, since its attributes are recorded in the same vertex
 * array. To draw, a caller needs only `Bind` and `HasShortIndices`.
 */
#include "engine/render/gpu/geometry_buffer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.h"

namespace engine {
namespace {

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call, and records that in the
// bound vertex array; both must be bound before. `Layout` gives the stride, `offset` the place
// within one vertex.
template <class Layout>
void DeclareAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whole numbers are read as fractions: -1 to 1 when signed, and 0 to 1 when not.
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Layout),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the whole store of the buffer bound to `target`, so the size may differ from one upload
// to the next.
void Fill(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    Gpu::Current().CountUpload(bytes.size());
}

}  // namespace

void GeometryBuffer::Upload(const Geometry& geometry, bool isPassing) {
    Upload(std::as_bytes(std::span(geometry.vertices)), std::as_bytes(std::span(geometry.indices)),
           sizeof(std::uint32_t), isPassing, /*isPacked=*/false);
}

void GeometryBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices,
                            std::size_t indexSize, bool isPassing, bool isPacked) {
    if (!IsUploaded()) {
        Create();
    }
    Bind();
    // A vertex array does not keep the GL_ARRAY_BUFFER binding, so `Bind` alone would leave
    // `Declare` and `Fill` with another buffer, such as the skin's.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // An empty `_isPacked` differs from both true and false, so the first upload declares a layout
    // whichever it is.
    if (_isPacked != isPacked) {
        Declare(isPacked);
    }
    const GLenum usage = isPassing ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
    _hasShortIndices = indexSize == sizeof(std::uint16_t);
}

void GeometryBuffer::UploadSkin(std::span<const std::byte> skin, std::size_t stride, std::size_t jointsOffset,
                                std::size_t weightsOffset) {
    Bind();
    if (!_skin) {
        _skin = GlObject(GlObject::Kind::Buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _skin.Name());
    Fill(GL_ARRAY_BUFFER, skin, GL_STATIC_DRAW);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(jointsOffset));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(weightsOffset));
}

void GeometryBuffer::Bind() const {
    glBindVertexArray(_layout.Name());
}

void GeometryBuffer::Create() {
    _layout = GlObject(GlObject::Kind::VertexArray);
    _vertices = GlObject(GlObject::Kind::Buffer);
    _indices = GlObject(GlObject::Kind::Buffer);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // Unlike the vertex buffer's, this binding is part of the vertex array, and `Bind` brings it
    // back for uploads and draws.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
}

void GeometryBuffer::Declare(bool isPacked) {
    if (isPacked) {
        DeclareAttribute<PackedVertex>(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
        DeclareAttribute<PackedVertex>(1, 3, GL_SHORT, offsetof(PackedVertex, normal));
        DeclareAttribute<PackedVertex>(2, 4, GL_UNSIGNED_SHORT, offsetof(PackedVertex, color));
        DeclareAttribute<PackedVertex>(3, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    } else {
        DeclareAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
        DeclareAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
        DeclareAttribute<Vertex>(2, 4, GL_FLOAT, offsetof(Vertex, color));
        DeclareAttribute<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    }
    _isPacked = isPacked;
}

}  // namespace engine
