#pragma once

#include <chrono>
#include <optional>

#include "engine/core/service.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/crowding.h"
#include "engine/render/gpu/deformation.h"
#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/gpu/multisample_buffer.h"
#include "engine/render/gpu/view.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;
struct MeshPart;

/// What a draw call's triangles look like.
struct Surface {
    bool operator==(const Surface&) const = default;

    const Material* material = nullptr;
    /// If any, it stands in for the material's "_MainTex".
    const Texture* texture = nullptr;
    DrawState state;
};

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
    /// Of vertices, indices and other data put on the device.
    std::size_t uploadedBytes = 0;
    /// Times that the device was let start on what it had been given before the frame was done.
    int handOvers = 0;
    /// Spent on render textures, which the game may draw into in the middle of its own work.
    std::chrono::steady_clock::duration offscreenTime{};
};

/// The graphics device. A host makes one once its OpenGL ES 3.0 context is current, and ends it before the context.
/// The context's own framebuffer is the screen. While none exists, the engine draws nothing.
class Gpu final : public Service<Gpu> {
public:
    /// Lives while a render texture is drawn into or read. It counts that time, and leaves the screen as the target.
    class OffscreenPass {
    public:
        OffscreenPass() = default;
        OffscreenPass(const OffscreenPass&) = delete;
        ~OffscreenPass();

    private:
        std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    };

    Gpu();

    /// Differs from that of every context before.
    std::uint32_t ContextNumber() const { return _contextNumber; }
    bool IsSoftware() const { return _isSoftware; }

    /// Also sets a view in the target's pixels.
    void SetTarget(unsigned framebuffer, PixelSize size);
    void TargetScreen();
    unsigned Target() const { return _target; }
    PixelSize TargetSize() const { return _targetSize; }
    /// What is drawn or cleared from now on changes only the area, in the target's pixels; or, if none, all of it.
    void LimitTo(const std::optional<Rect>& area);
    MultisampleBuffer& Multisamples() { return _multisamples; }
    /// Where the screen's lower left corner lies in a framebuffer that is larger than it.
    void SetScreenOrigin(glm::ivec2 origin) { _screenOrigin = origin; }
    void SetView(const View& view) { _view = view; }
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);

    void Draw(const Surface& surface, const Mesh& mesh, const MeshPart& part, const Matrix4& objectToWorld);
    /// Ranges of a mesh's indices, moved as `deformation` says; a skinned mesh's joints take it to the world, and
    /// `objectToWorld` is then only asked whether it mirrors.
    void Draw(const Surface& surface, const Mesh& mesh, std::span<const IndexRange> ranges,
              const Matrix4& objectToWorld, const Deformation& deformation);
    /// For geometry in world space that is made anew each time.
    void Draw(const Surface& surface, const Geometry& geometry);
    /// For geometry that is kept on the device, with 32-bit indices.
    void Draw(const Surface& surface, const GeometryBuffer& buffer, std::size_t indexCount,
              const Matrix4& objectToWorld);
    void CountUpload(std::size_t bytes) { _counts.uploadedBytes += bytes; }

    /// Whether other processes keep a software device's filling threads waiting for processors; see `Crowding`.
    bool IsCrowded() { return _isSoftware && _crowding.IsCrowded(); }
    /// In place of the machine's own counts, as for a test that counts hand-overs, which would vary with the load.
    void SetCrowding(Crowding crowding) { _crowding = std::move(crowding); }

    Bitmap ReadTarget() const;
    /// Waits until all that was asked for is drawn.
    void Finish() const;
    /// Lets the device start on what it has been given so far. A software device then fills those pixels on its other
    /// threads while this one goes on setting up the triangles that follow.
    void HandOver();
    /// Since the last call.
    DrawCounts TakeCounts() { return std::exchange(_counts, {}); }

private:
    void DrawTriangles(const Surface& surface, const Matrix4& objectToWorld, std::span<const IndexRange> ranges,
                       bool hasShortIndices, const Deformation& deformation = {});

    std::uint32_t _contextNumber;
    bool _isSoftware;
    glm::ivec2 _screenOrigin{};
    unsigned _target = 0;
    glm::ivec2 _targetOrigin{};
    PixelSize _targetSize;
    View _view;
    GeometryBuffer _passingGeometry;
    MultisampleBuffer _multisamples;
    Crowding _crowding;
    DrawCounts _counts;
};

}  // namespace engine
