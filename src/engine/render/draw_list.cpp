#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

void Append(const Geometry& from, Geometry& to) {
    const auto first = static_cast<std::uint32_t>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (const std::uint32_t index : from.indices) {
        to.indices.push_back(first + index);
    }
}

}  // namespace

void DrawList::Begin(const View& view) {
    _view = view;
    _seen.Begin(view);
    _facing = glm::transpose(glm::mat3(view.worldToView));
}

void DrawList::Draw() {
    Prepare();
    DrawRuns(/*isStill=*/false);
    Finish();
}

void DrawList::DrawOver(StillLayer& layer, Color background, bool isTargetAsLeft) {
    Prepare();
    Gpu& gpu = Gpu::Current();
    const StillLayer::Setting setting{
        .view = _view, .background = background, .targetSize = gpu.TargetSize(), .context = gpu.ContextNumber()};
    _still.Find(layer, _order.Runs(), _seen, _view);
    // All of it, unless only an area can have changed.
    std::optional<Rect> changed;
    bool isOverLayer = true;
    if (layer.Holds(setting, _still.Parts())) {
        if (isTargetAsLeft) {
            changed = layer.ChangedSince(_still.Fixed(), _still.MovingArea());
        }
        layer.CopyIntoTarget(changed, _view);
    } else if (const bool isSteady = !_still.Parts().empty() && layer.WasLast(setting, _still.Parts());
               !isSteady && _touchUp.Find(layer, setting, _still.Parts(), _order.Runs(), _seen)) {
        // The layer as it was, and over it, where their masks changed, the parts that show them.
        if (isTargetAsLeft) {
            changed = layer.ChangedSince(_still.Fixed(), _still.MovingArea());
            const Rect painted = _touchUp.Area();
            if (changed && !painted.IsEmpty()) {
                changed = changed->IsEmpty()
                              ? painted
                              : Rect{glm::min(changed->min, painted.min), glm::max(changed->max, painted.max)};
            }
        }
        layer.CopyIntoTarget(changed, _view);
        _touchUp.Draw(_seen, _view);
    } else if (isSteady || (!_still.Parts().empty() && layer.WasLast(setting, _still.Parts(), /*isMaskAside=*/true))) {
        // The same for a second frame: likely to stay so for many more. Painted masks too are kept in the layer, once
        // they have stood still or what is drawn over it would grow too large.
        const unsigned target = gpu.Target();
        layer.BeginDrawing(setting);
        DrawRuns(/*isStill=*/true);
        layer.EndDrawing(_still.Parts());
        gpu.SetTarget(target, setting.targetSize);
        layer.CopyIntoTarget(std::nullopt, _view);
    } else {
        gpu.Clear(background);
        DrawRuns(/*isStill=*/true);
        isOverLayer = false;
    }
    gpu.LimitTo(changed);
    DrawRuns(/*isStill=*/false);
    gpu.LimitTo(std::nullopt);
    layer.RememberOver(_still.Fixed(), isOverLayer ? _still.MovingArea() : std::nullopt);
    layer.Remember(setting, _still.Parts(), _still.Candidates());
    Finish();
}

void DrawList::Prepare() {
    _kept.BeginDrawing();
    // Pictures that are new to the device then decode side by side, not one by one as each is first drawn.
    for (const DrawItem& item : _seen.Items()) {
        item.surface.material->PrefetchTextures();
        if (item.surface.texture != nullptr) {
            item.surface.texture->PrefetchToDraw();
        }
    }
    _order.Arrange(_seen.Items());
    Gpu::Current().SetView(_view);
}

void DrawList::Finish() {
    _kept.EndDrawing();
}

void DrawList::DrawRuns(bool isStill) {
    _handOvers.Plan(_order.Runs(), _seen, isStill);
    for (const DrawRun& run : _order.Runs()) {
        if (run.isStill == isStill) {
            DrawTogether(run.Of(_seen.Items()));
        }
    }
}

void DrawList::DrawTogether(std::span<const DrawItem> items) {
    // In the order of the group: those that the device moves each take a call of their own between the merged ones.
    for (auto first = items.begin(); first != items.end();) {
        if (first->drawing.isOnDevice) {
            DrawOnDevice(*first);
            ++first;
            continue;
        }
        const auto end = std::find_if(first, items.end(), [](const DrawItem& item) { return item.drawing.isOnDevice; });
        DrawMerged({first, end});
        first = end;
    }
}

void DrawList::DrawOnDevice(const DrawItem& item) {
    const MeshRenderer& renderer = *item.renderer;
    const Mesh& mesh = *renderer.GetMesh();
    const Matrix4& localToWorld = renderer.GetTransform().LocalToWorld();
    const Deformation deformation = renderer.DeviceDeformation();
    if (mesh.MorphTargetCount() > 0 && _readyToMorph.insert({item.surface.material, &mesh}).second) {
        // Both variants, with and without morphing, are compiled and made ready on the device with the first frame,
        // so that neither the first weight nor the last one stalls a later frame.
        Deformation other = renderer.MorphingDeformation();
        other.morphDeltas = deformation.morphDeltas == nullptr ? other.morphDeltas : nullptr;
        const IndexRange still = mesh.StillTriangle();
        Gpu::Current().Draw(item.surface, mesh, {&still, 1}, localToWorld, other);
    }
    _handOvers.Draw(item.surface, mesh, _seen.Ranges(item), localToWorld, deformation);
}

void DrawList::DrawMerged(std::span<const DrawItem> items) {
    const DrawItem& first = items.front();
    const auto isStill = [](const DrawItem& item) { return item.renderer != nullptr && !item.drawing.isOnProcessor; };
    if (items.size() == 1 && isStill(first)) {
        _handOvers.Draw(first.surface, *first.renderer->GetMesh(), _seen.Ranges(first),
                        first.renderer->GetTransform().LocalToWorld(), {});
        return;
    }
    std::size_t triangles = 0;
    for (const DrawItem& item : items) {
        triangles += _seen.TrianglesOf(item);
    }
    if (std::ranges::all_of(items, isStill)) {
        _kept.Draw(items);
        _handOvers.Drawn(triangles);
        return;
    }
    _merged.Clear();
    for (const DrawItem& item : items) {
        if (item.renderer != nullptr) {
            item.renderer->AppendInWorld(*item.part, _merged);
        } else {
            Append(_seen.GeometryOf(item), _merged);
        }
    }
    Gpu::Current().Draw(first.surface, _merged);
    _handOvers.Drawn(triangles);
}

}  // namespace engine
