/*
 * Keeps the drawing target with its view and counts the work, and turns surfaces and geometry into
 * OpenGL draw calls. The `Draw` overloads bind a buffer's vertex array and end in `DrawTriangles`,
 * which sets up the program and the fixed state before it draws. `SetTarget` puts a plain pixel
 * view in place, so a view of the caller's own has to be set after it. Counts add up until they
 * are taken.
 */
#include "engine/render/gpu/gpu.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/program.h"
#include "engine/render/mesh.h"
#include "engine/render/normal_matrix.h"

namespace engine {
namespace {

constexpr GLuint kScreenFramebuffer = 0;
const Matrix4 kIdentity(1.0f);

// Starts at 1, so the 0 of an empty `GlObject` matches no context.
std::uint32_t NextContextNumber() {
    static std::uint32_t count = 0;
    return ++count;
}

bool IsSoftwareRenderer(std::string_view name) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void Apply(const DrawState& state) {
    Switch(GL_CULL_FACE, !state.isTwoSided);
    // OpenGL writes no depth while the depth test is off. To write without testing, the test is on
    // and GL_ALWAYS lets each fragment pass.
    Switch(GL_DEPTH_TEST, state.testsDepth || state.writesDepth);
    glDepthFunc(state.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Shaders give premultiplied alpha.
    const GLenum kept = state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // The colour is already multiplied by its alpha, hence GL_ONE for the source. Additive keeps
    // all of the colour beneath, while alpha is blended in the same way for both.
    glBlendFuncSeparate(GL_ONE, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Gpu::OffscreenPass::~OffscreenPass() {
    Current().TargetScreen();
    Current()._counts.offscreenTime += std::chrono::steady_clock::now() - _start;
}

// Needs a current context, as glGetString returns null without one. `_multisamples` can read
// `_isSoftware` because that member is declared earlier.
Gpu::Gpu()
    : _contextNumber(NextContextNumber()),
      _isSoftware(IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))),
      _multisamples(_isSoftware) {
    glDisable(GL_DITHER);
}

void Gpu::SetTarget(unsigned framebuffer, PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _target = framebuffer;
    // A new screen origin thus takes effect only when the screen is targeted again.
    _targetOrigin = framebuffer == kScreenFramebuffer ? _screenOrigin : glm::ivec2(0);
    glViewport(_targetOrigin.x, _targetOrigin.y, size.width, size.height);
    _targetSize = size;
    _view = {.projection = glm::ortho(0.0f, static_cast<float>(size.width), 0.0f, static_cast<float>(size.height))};
}

void Gpu::TargetScreen() {
    SetTarget(kScreenFramebuffer, Screen::Size());
}

void Gpu::LimitTo(const std::optional<Rect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) {
        // Both corners are cut to whole pixels before the size is taken, so neighbours share an
        // edge: from 10.6 to 20.4 covers pixels 10 to 19, and an area that begins at 20.4 starts
        // with pixel 20.
        const glm::ivec2 from = _targetOrigin + glm::ivec2(area->min);
        const glm::ivec2 size = glm::ivec2(area->max) - glm::ivec2(area->min);
        glScissor(from.x, from.y, size.x, size.y);
    }
}

void Gpu::Clear(std::optional<Color> color) {
    if (color) {
        // Premultiplied like the shaders' output: red 1 with alpha 0.5 clears to red 0.5.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    // glClear obeys the depth mask, which the last draw may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::Draw(const Surface& surface, const Mesh& mesh, const MeshPart& part, const Matrix4& objectToWorld) {
    const GeometryBuffer& buffer = mesh.Buffer();
    buffer.Bind();
    const IndexRange range{part.firstIndex, part.indexCount};
    DrawTriangles(surface, objectToWorld, {&range, 1}, buffer.HasShortIndices());
}

void Gpu::Draw(const Surface& surface, const Mesh& mesh, std::span<const IndexRange> ranges,
               const Matrix4& objectToWorld, const Deformation& deformation) {
    const GeometryBuffer& buffer = mesh.Buffer();
    buffer.Bind();
    DrawTriangles(surface, objectToWorld, ranges, buffer.HasShortIndices(), deformation);
}

void Gpu::Draw(const Surface& surface, const Geometry& geometry) {
    if (!geometry.indices.empty()) {
        _passingGeometry.Upload(geometry, /*isPassing=*/true);
        Draw(surface, _passingGeometry, geometry.indices.size(), kIdentity);
    }
}

void Gpu::Draw(const Surface& surface, const GeometryBuffer& buffer, std::size_t indexCount,
               const Matrix4& objectToWorld) {
    buffer.Bind();
    const IndexRange range{0, indexCount};
    DrawTriangles(surface, objectToWorld, {&range, 1}, /*hasShortIndices=*/false);
}

void Gpu::DrawTriangles(const Surface& surface, const Matrix4& objectToWorld, std::span<const IndexRange> ranges,
                        bool hasShortIndices, const Deformation& deformation) {
    if (ranges.empty()) {
        return;
    }
    // A skin's joints take it to the world; its normals need no more than the view's turn.
    const Matrix4& placement = deformation.joints.empty() ? objectToWorld : kIdentity;
    surface.material->GetProgram(deformation.Kind())
        .Use(_view, placement, *surface.material, surface.texture, deformation);
    Apply(surface.state);
    // Clockwise triangles face the front, and a mirroring matrix reverses their turn. The object's
    // own matrix is asked, as `placement` is the identity for a skin.
    glFrontFace(IsMirroring(objectToWorld) ? GL_CCW : GL_CW);
    const std::size_t indexSize = hasShortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    for (const IndexRange& range : ranges) {
        // The offset is in bytes: range start 300 lies at byte 600 with short indices, and at 1200
        // with 32-bit ones.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count),
                       hasShortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.first * indexSize));
        ++_counts.drawCalls;
        _counts.triangles += static_cast<int>(range.count / 3);
    }
}

Bitmap Gpu::ReadTarget() const {
    Bitmap picture(_targetSize);
    glReadPixels(_targetOrigin.x, _targetOrigin.y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // Back to straight alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 would divide
    // by zero, and 255 changes nothing. The limit of 255 catches colours greater than their alpha,
    // as additive blending can leave.
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a != 0 && pixel.a != 255) {
            pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a);
        }
    }
    return picture;
}

void Gpu::Finish() const {
    glFinish();
}

void Gpu::HandOver() {
    glFlush();
    ++_counts.handOvers;
}

}  // namespace engine
