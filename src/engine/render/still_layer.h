#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/screen.h"
#include "engine/math/rect.h"
#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/view.h"
#include "engine/render/material.h"
#include "engine/render/sorting_key.h"

namespace engine {

class ExternalTexture;
struct MeshPart;
class MeshRenderer;
class PixelPatches;
class Texture;

/// The part of a camera's picture that stands still: its background, and the opaque meshes that did not change, with
/// their depth. While none of them changes, copying it in costs far less than drawing them again. It is kept for one
/// camera, which clears the colour and draws into a target of the same size.
class StillLayer {
public:
    /// All that decides how a mesh part looks in the picture. It tells no two things apart that look alike, since
    /// each of the numbers is new at every change.
    struct Part {
        bool operator==(const Part&) const = default;

        const MeshRenderer* renderer = nullptr;
        const MeshPart* part = nullptr;
        std::uint64_t shape = 0;
        const Material* material = nullptr;
        /// But for its mask.
        std::uint64_t materialShown = 0;
        /// The material's, whose changes can be drawn again where they show alone.
        const MaskedTexture* mask = nullptr;
        std::uint64_t maskShown = 0;
        const Texture* texture = nullptr;
        std::uint64_t textureShown = 0;
        DrawState state;
        SortingKey sorting;
        Matrix4 localToWorld{1.0f};
    };

    /// What the camera and the target give to every part.
    struct Setting {
        bool operator==(const Setting&) const = default;

        View view;
        Color background;
        PixelSize targetSize;
        std::uint32_t context = 0;
    };

    /// Whether it holds the picture of exactly these parts, drawn in this order.
    bool Holds(const Setting& setting, std::span<const Part> parts) const {
        return _isHeld && Matches(_held, _heldParts, setting, parts);
    }
    /// Whether the frame before had the same still parts; with `isMaskAside`, the same but for what their masks show.
    bool WasLast(const Setting& setting, std::span<const Part> parts, bool isMaskAside = false) const {
        return isMaskAside ? _last == setting && std::ranges::equal(_lastParts, parts, IsAlike)
                           : Matches(_last, _lastParts, setting, parts);
    }
    /// Whether the part was among those that could have stood still in the frame before; with `isMaskAside`, the
    /// same but for what its mask shows.
    bool WasCandidate(const Part& part, bool isMaskAside = false) const;
    /// Whether it holds a picture of these parts, in this setting, but for their masks, and their masks tell where they
    /// changed since. If so, `changed` is given the indices of the parts whose masks changed, and `area` where in its
    /// pixels it may differ from a picture of them as they are now; else they have no meaning.
    bool FindPainted(const Setting& setting, std::span<const Part> parts, std::vector<std::size_t>& changed,
                     PixelPatches& area) const;

    /// Makes it the target, cleared to the background, for the parts to be drawn into. Needs a context.
    void BeginDrawing(const Setting& setting);
    /// What was drawn since `BeginDrawing` is now held for these parts.
    void EndDrawing(std::span<const Part> parts);
    /// Replaces the colour and depth of the target, which has the layer's size, with those that it holds, in all of it
    /// or in an area in its pixels. The device does it with its other work, on the threads that fill pixels, and the
    /// view is left as `view`. Needs what `BeginDrawing` made.
    void CopyIntoTarget(const std::optional<Rect>& area, const View& view);

    /// Keeps what this frame saw for the next one to be compared with. `candidates` is left with no meaning.
    void Remember(const Setting& setting, std::span<const Part> parts, std::vector<Part>& candidates);

    /// Where a frame drawn over what it holds may differ from the frame before, if that too was drawn over it and is
    /// still in the target: where what moves in either of them may be seen, provided the rest that is drawn over it,
    /// `fixed`, is the same. None if it cannot tell.
    std::optional<Rect> ChangedSince(std::span<const Part> fixed, const std::optional<Rect>& moving) const;
    /// What was drawn over it in this frame; none if the frame did not draw over it, or it cannot tell where what moved
    /// may be seen.
    void RememberOver(std::span<const Part> fixed, const std::optional<Rect>& moving);

private:
    static bool Matches(const Setting& setting, const std::vector<Part>& parts, const Setting& otherSetting,
                        std::span<const Part> otherParts) {
        return setting == otherSetting && std::ranges::equal(parts, otherParts);
    }
    static bool IsAlike(const Part& one, Part other) {
        other.maskShown = one.maskShown;
        return one == other;
    }

    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
    PixelSize _size{0, 0};
    /// The colour as the copy reads it, and the copy, which reads the depth.
    std::shared_ptr<ExternalTexture> _colorTexture;
    std::shared_ptr<Material> _copyMaterial;
    GeometryBuffer _quad;

    bool _isHeld = false;
    Setting _held;
    std::vector<Part> _heldParts;
    Setting _last;
    std::vector<Part> _lastParts;
    /// By renderer and part.
    std::vector<Part> _lastCandidates;
    std::vector<Part> _lastFixed;
    std::optional<Rect> _lastMoving;
};

}  // namespace engine
