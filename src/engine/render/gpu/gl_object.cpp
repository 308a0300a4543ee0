/*
 * Makes and deletes OpenGL objects of six kinds, each bound to the context it was made in. The
 * constructor notes the number of the current context, and the test for truth compares it with the
 * present one. The destructor relies on that test, and moves go through `Swap`, so that one owner
 * deletes a name.
 */
#include "engine/render/gpu/gl_object.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.h"

namespace engine {

GlObject::GlObject(Kind kind) : _kind(kind), _context(Gpu::Current().ContextNumber()) {
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &_name);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_name);
            break;
        case Kind::Program:
            _name = glCreateProgram();
            break;
    }
}

GlObject::~GlObject() {
    // Once the context is gone, the same number may name another object in a newer context, which
    // must not be deleted.
    if (!*this) {
        return;
    }
    switch (_kind) {
        case Kind::Texture:
            glDeleteTextures(1, &_name);
            break;
        case Kind::Buffer:
            glDeleteBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_name);
            break;
        case Kind::Program:
            glDeleteProgram(_name);
            break;
    }
}

GlObject::operator bool() const {
    return _name != 0 && Gpu::Exists() && Gpu::Current().ContextNumber() == _context;
}

// Move assignment takes its argument by value, so the former object leaves with that argument and
// is deleted there.
void GlObject::Swap(GlObject& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
}

}  // namespace engine
