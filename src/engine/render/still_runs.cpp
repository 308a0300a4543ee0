#include "engine/render/still_runs.h"

#include <algorithm>
#include <limits>

#include "engine/render/gpu/program.h"
#include "engine/render/masked_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/seen_items.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Fewer triangles that stand still cost less to draw again than their layer costs to copy.
constexpr std::size_t kLeastStillTriangles = 2000;

/// Where the item may be seen in the target's pixels, if that can be told.
std::optional<Rect> AreaOf(const DrawItem& item, const SeenItems& items, const View& view) {
    const Bounds world = items.WorldBounds(item);
    const Vector2 size(Gpu::Current().TargetSize().width, Gpu::Current().TargetSize().height);
    if (world.IsEmpty()) {
        return Rect{};
    }
    const Matrix4 toClip = view.projection * view.worldToView;
    Rect area{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? world.max.x : world.min.x,
                            (corner & 2) != 0 ? world.max.y : world.min.y,
                            (corner & 4) != 0 ? world.max.z : world.min.z);
        const Vector4 clip = toClip * Vector4(point, 1.0f);
        if (!(clip.w > 1e-6f)) {
            // Behind the eye, where its picture has no edge.
            return std::nullopt;
        }
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * size;
        area.min = glm::min(area.min, pixel);
        area.max = glm::max(area.max, pixel);
    }
    // A pixel wider all round, for the rounding of the device.
    return Rect{glm::clamp(glm::floor(area.min) - 1.0f, Vector2(0.0f), size),
                glm::clamp(glm::ceil(area.max) + 1.0f, Vector2(0.0f), size)};
}

}  // namespace

void StillRuns::Find(const StillLayer& layer, std::span<DrawRun> runs, const SeenItems& items, const View& view) {
    _candidates.clear();
    _parts.clear();
    _fixed.clear();
    _movingArea = Rect{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // Opaque surfaces that test and write depth show the same whatever their order, so the still ones among them can
    // be drawn before the rest, up to the first surface of another kind.
    const auto commutes = [](const DrawItem& item) {
        const DrawState& state = item.surface.state;
        return state.blend == Blend::Opaque && state.testsDepth && state.writesDepth;
    };
    // A mesh that the device morphs stands as still as any other while its weights, which its shape version counts,
    // do not change. What joints move is not told by its parts, and so is drawn in each frame.
    const auto canStandStill = [](const DrawItem& item) {
        return item.renderer != nullptr && !item.drawing.isOnProcessor && item.drawing.joints.empty() &&
               !item.surface.material->GetProgram().UsesTime();
    };
    const auto moves = [&](std::span<const DrawItem> moving) {
        for (const DrawItem& item : moving) {
            const std::optional<Rect> area = AreaOf(item, items, view);
            if (area && area->IsEmpty()) {
                continue;
            }
            if (area && _movingArea) {
                _movingArea = Rect{glm::min(_movingArea->min, area->min), glm::max(_movingArea->max, area->max)};
            } else {
                _movingArea.reset();
            }
        }
    };
    bool commutesSoFar = true;
    std::size_t stillTriangles = 0;
    for (DrawRun& run : runs) {
        const std::span<const DrawItem> inRun = run.Of(items.Items());
        commutesSoFar = commutesSoFar && std::ranges::all_of(inRun, commutes);
        if (!std::ranges::all_of(inRun, canStandStill)) {
            moves(inRun);
            continue;
        }
        const std::size_t first = _candidates.size();
        for (const DrawItem& item : inRun) {
            const Texture* texture = item.surface.texture;
            const Material& material = *item.surface.material;
            const MaskedTexture* mask = material.Mask();
            _candidates.push_back({.renderer = item.renderer,
                                   .part = item.part,
                                   .shape = item.renderer->ShapeVersion(),
                                   .material = &material,
                                   .materialShown = material.Shown(mask),
                                   .mask = mask,
                                   .maskShown = mask != nullptr ? mask->Shown() : 0,
                                   .texture = texture,
                                   .textureShown = texture != nullptr ? texture->Shown() : 0,
                                   .state = item.surface.state,
                                   .sorting = item.sorting,
                                   .localToWorld = item.renderer->GetTransform().LocalToWorld()});
        }
        // Only what did not change since the frame before: what changes in this one may well change in the next. A
        // mask is the exception, as the layer can be drawn again where it changed.
        const auto added = std::span(_candidates).subspan(first);
        const bool isUnchanged =
            std::ranges::all_of(added, [&](const StillLayer::Part& part) { return layer.WasCandidate(part); });
        run.isStill = commutesSoFar && (isUnchanged || std::ranges::all_of(added, [&](const StillLayer::Part& part) {
                                            return layer.WasCandidate(part, /*isMaskAside=*/true);
                                        }));
        if (run.isStill) {
            _parts.insert(_parts.end(), added.begin(), added.end());
            for (const DrawItem& item : inRun) {
                for (const IndexRange& range : items.Ranges(item)) {
                    stillTriangles += range.count / 3;
                }
            }
        } else if (isUnchanged) {
            _fixed.insert(_fixed.end(), added.begin(), added.end());
        } else {
            moves(inRun);
        }
    }
    if (stillTriangles < kLeastStillTriangles) {
        _parts.clear();
        for (DrawRun& run : runs) {
            run.isStill = false;
        }
    }
}

}  // namespace engine
