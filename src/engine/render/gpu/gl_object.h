#pragma once

#include <cstdint>

namespace engine {

/// Owns one OpenGL object. It may outlive the context that made it, and then tests false and deletes nothing.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    /// Needs a context.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { Swap(other); }
    GlObject& operator=(GlObject other) noexcept {
        Swap(other);
        return *this;
    }
    ~GlObject();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

private:
    void Swap(GlObject& other) noexcept;

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    std::uint32_t _context = 0;
};

}  // namespace engine
