#include "engine/render/touch_up.h"

#include <algorithm>
#include <limits>

#include "engine/render/masked_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/seen_items.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// More patches cut the pixels and triangles drawn closer to those that must be, for a little more work in finding
/// which triangles reach them.
constexpr std::size_t kMostPatches = 32;

/// Calls for each part, beyond which those with the fewest triangles between them are joined: a software device pays
/// for each call about as much as for a few dozen triangles.
constexpr std::size_t kMostCalls = 64;

/// What is drawn again grows with each frame until the layer is drawn anew, which costs the device every triangle and
/// pixel of the layer again; beyond this share of the target, that is the cheaper way.
constexpr float kMostShare = 0.25f;

}  // namespace

bool TouchUp::Find(const StillLayer& layer, const StillLayer::Setting& setting, std::span<const StillLayer::Part> parts,
                   std::span<const DrawRun> runs, const SeenItems& items) {
    _rects = {};
    _items.clear();
    _texels.clear();
    if (!layer.FindPainted(setting, parts, _painted, _patches)) {
        return false;
    }
    // The parts are those of the still runs' items, in order.
    std::size_t index = 0;
    auto painted = _painted.begin();
    for (const DrawRun& run : runs) {
        if (!run.isStill) {
            continue;
        }
        const std::span<const DrawItem> inRun = run.Of(items.Items());
        for (std::size_t at = 0; at < inRun.size(); ++at, ++index) {
            if (painted == _painted.end() || *painted != index) {
                continue;
            }
            // What the device does not move is merged with its neighbours that it does not move either, in places of
            // their own, which need not meet the depth that it has drawn alone.
            const auto isMerged = [&](std::size_t other) {
                return other < inRun.size() && !inRun[other].drawing.isOnDevice;
            };
            if (!inRun[at].drawing.isOnDevice && (isMerged(at - 1) || isMerged(at + 1))) {
                return false;
            }
            _items.push_back(&inRun[at]);
            _texels.emplace_back(parts[index].mask->Width(), parts[index].mask->Height());
            ++painted;
        }
    }
    if (_patches.IsEmpty()) {
        return true;
    }
    _rects = _patches.Rects(kMostPatches);
    float area = 0.0f;
    for (const Rect& rect : _rects) {
        area += rect.Size().x * rect.Size().y;
    }
    return area <= kMostShare * _patches.Size().x * _patches.Size().y;
}

Rect TouchUp::Area() const {
    if (_rects.empty()) {
        return {};
    }
    Rect area = _rects.front();
    for (const Rect& rect : _rects) {
        area = {glm::min(area.min, rect.min), glm::max(area.max, rect.max)};
    }
    return area;
}

void TouchUp::Draw(const SeenItems& items, const View& view) {
    if (_rects.empty()) {
        return;
    }
    // Within the box of the patches, where the target holds the layer's copy, any of the parts' triangles may be
    // drawn again and shows there as it does in the layer, or as it now does where it is painted. Those that may be
    // seen in a patch must be drawn, as what they show there may have changed; no others need be, so the device sets
    // up and fills little more than what changed.
    Gpu& gpu = Gpu::Current();
    gpu.LimitTo(Area());
    const Matrix4 worldToClip = view.projection * view.worldToView;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        const DrawItem& item = *_items[index];
        const MeshRenderer& renderer = *item.renderer;
        const MeshPart& part = *item.part;
        const std::span<const MeshRenderer::TriangleSight> sights =
            renderer.Sights(part, _texels[index], worldToClip, _patches.Size());
        // Of those that the whole drawing would draw, in its order. The clusters of a mesh without a skin are runs of
        // its own indices, as its seen ranges then are, so their triangles are those of the sights.
        _ranges.clear();
        const std::size_t partEnd = part.firstIndex + part.indexCount;
        for (const IndexRange& range : items.Ranges(item)) {
            if (range.first < part.firstIndex || range.first + range.count > partEnd) {
                // Of indices in an order of their own, which the sights do not know.
                _ranges.push_back(range);
                continue;
            }
            for (std::size_t first = range.first; first < range.first + range.count; first += 3) {
                const MeshRenderer::TriangleSight& sight = sights[(first - part.firstIndex) / 3];
                if (!sight.isBehind && std::ranges::none_of(_rects, [&](const Rect& patch) {
                        return !sight.pixels.Intersection(patch).IsEmpty();
                    })) {
                    continue;
                }
                if (!_ranges.empty() && _ranges.back().first + _ranges.back().count == first) {
                    _ranges.back().count += 3;
                } else {
                    _ranges.push_back({.first = first, .count = 3});
                }
            }
        }
        while (_ranges.size() > kMostCalls && JoinNearest()) {
        }
        // As `DrawList` draws it.
        const Deformation deformation = item.drawing.isOnDevice ? renderer.DeviceDeformation() : Deformation{};
        gpu.Draw(item.surface, *renderer.GetMesh(), _ranges, renderer.GetTransform().LocalToWorld(), deformation);
    }
}

bool TouchUp::JoinNearest() {
    std::size_t joined = _ranges.size();
    std::size_t least = std::numeric_limits<std::size_t>::max();
    for (std::size_t at = 0; at + 1 < _ranges.size(); ++at) {
        const std::size_t end = _ranges[at].first + _ranges[at].count;
        if (_ranges[at + 1].first >= end && _ranges[at + 1].first - end < least) {
            least = _ranges[at + 1].first - end;
            joined = at;
        }
    }
    if (joined == _ranges.size()) {
        return false;
    }
    const IndexRange& next = _ranges[joined + 1];
    _ranges[joined].count = next.first + next.count - _ranges[joined].first;
    _ranges.erase(_ranges.begin() + static_cast<std::ptrdiff_t>(joined) + 1);
    return true;
}

}  // namespace engine
