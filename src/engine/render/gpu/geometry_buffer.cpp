#include "engine/render/gpu/geometry_buffer.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine {
namespace {

void DeclareAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

void GeometryBuffer::Upload(const Geometry& geometry, bool isPassing) {
    if (!IsUploaded()) {
        Create();
    }
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    const GLenum usage = isPassing ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, geometry.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, usage);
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
