#include "engine/render/gpu/geometry_buffer.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine {
namespace {

void DeclareAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

void Fill(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

}  // namespace

void GeometryBuffer::Upload(const Geometry& geometry, bool isPassing) {
    Upload(std::as_bytes(std::span(geometry.vertices)), std::as_bytes(std::span(geometry.indices)),
           sizeof(std::uint32_t), isPassing);
}

void GeometryBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices,
                            std::size_t indexSize, bool isPassing) {
    if (!IsUploaded()) {
        Create();
    }
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    const GLenum usage = isPassing ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
    _hasShortIndices = indexSize == sizeof(std::uint16_t);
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DeclareAttribute(0, 3, offsetof(Vertex, position));
    DeclareAttribute(1, 3, offsetof(Vertex, normal));
    DeclareAttribute(2, 4, offsetof(Vertex, color));
    DeclareAttribute(3, 2, offsetof(Vertex, uv));
}

}  // namespace engine
