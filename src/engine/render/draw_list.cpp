#include "engine/render/draw_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <numeric>
#include <tuple>

#include "engine/render/gpu/program.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Merged geometry that no camera drew in this many lists is given back.
constexpr std::size_t kKeptDraws = 16;
/// Far below what any picture shows, and well above the rounding of a placement worked out anew as its group moves.
constexpr float kUnseenShift = 1e-5f;
/// Members of a kept merge that are nearer to one another than this keep the order they were merged in.
constexpr float kTiedRanks = 1e-3f;
/// Fewer triangles that stand still cost less to draw again than their layer costs to copy.
constexpr std::size_t kLeastStillTriangles = 2000;
/// A software device fills pixels on other threads while this one sets up the triangles that follow, once it is handed
/// those before. Each hand-over costs about as much as setting up a thousand triangles, so there is one for every this
/// many beyond the first, up to the second number, at even shares of the triangles.
constexpr std::size_t kTrianglesAHandOver = 4000;
constexpr std::size_t kMostHandOvers = 3;

std::size_t TrianglesIn(std::span<const IndexRange> ranges) {
    std::size_t indices = 0;
    for (const IndexRange& range : ranges) {
        indices += range.count;
    }
    return indices / 3;
}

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
    _items.clear();
    _ranges.clear();
    _geometryCount = 0;
    _facing = glm::transpose(glm::mat3(view.worldToView));
    const Matrix4 rows = glm::transpose(view.projection * view.worldToView);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool DrawList::CanSee(const Bounds& bounds, const Matrix4& localToWorld) const {
    if (bounds.IsEmpty()) {
        return false;
    }
    const Bounds world = bounds.Moved(localToWorld);
    const Vector4 centre(world.Centre(), 1.0f);
    const Vector3 reach = world.HalfSize();
    return reach != Vector3(0.0f) && std::ranges::all_of(_planes, [&](const Vector4& plane) {
               return glm::dot(plane, centre) + glm::dot(glm::abs(Vector3(plane)), reach) >= 0.0f;
           });
}

void DrawList::AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer, const MeshPart& part,
                           PartDrawing drawing) {
    if (material.GetColor().a <= 0.0f) {
        return;
    }
    Item& item = Add({.material = &material, .state = material.State()}, centre);
    item.renderer = &renderer;
    item.part = &part;
    item.drawing = drawing;
    item.isMergeable = drawing.isGrouped;
    AddRanges(renderer, part, item);
    if (item.rangeCount == 0) {
        _items.pop_back();
    }
}

void DrawList::AddRanges(const MeshRenderer& renderer, const MeshPart& part, Item& item) {
    item.firstRange = _ranges.size();
    const Mesh& mesh = *renderer.GetMesh();
    // Blended triangles are drawn in their own order, which is part of their look.
    const bool isCulledByCluster = !item.drawing.isOnProcessor && item.surface.state.blend == Blend::Opaque;
    const std::span<const MeshCluster> clusters =
        isCulledByCluster ? mesh.Clusters(static_cast<std::size_t>(&part - mesh.Parts().data()))
                          : std::span<const MeshCluster>();
    if (clusters.empty()) {
        _ranges.push_back({part.firstIndex, part.indexCount});
        item.rangeCount = 1;
        return;
    }
    const std::span<const Matrix4> joints = item.drawing.joints;
    const Matrix4& localToWorld = renderer.GetTransform().LocalToWorld();
    item.seen = Bounds{};
    for (const MeshCluster& cluster : clusters) {
        Bounds world;
        if (joints.empty()) {
            world = cluster.bounds.Moved(localToWorld);
        } else {
            for (const JointReach& reach : mesh.Reaches(cluster)) {
                if (reach.joint < joints.size()) {
                    world.Include(reach.bounds.Moved(joints[reach.joint]));
                }
            }
        }
        if (!CanSee(world, Matrix4(1.0f))) {
            continue;
        }
        item.seen.Include(world);
        if (_ranges.size() > item.firstRange && _ranges.back().first + _ranges.back().count == cluster.range.first) {
            _ranges.back().count += cluster.range.count;
        } else {
            _ranges.push_back(cluster.range);
        }
    }
    item.rangeCount = _ranges.size() - item.firstRange;
}

Geometry& DrawList::AddGeometry(const Surface& surface, Vector3 centre) {
    Item& item = Add(surface, centre);
    item.isMergeable = true;
    item.geometry = _geometryCount++;
    _geometries.resize(std::max(_geometries.size(), _geometryCount));
    _geometries[item.geometry].Clear();
    return _geometries[item.geometry];
}

DrawList::Item& DrawList::Add(const Surface& surface, Vector3 centre) {
    const float depth = -(_view.worldToView * Vector4(centre, 1.0f)).z;
    // Sorting must never meet a number that does not compare.
    const float distance = std::isnan(depth) ? 0.0f : depth;
    const float rank = surface.state.blend == Blend::Opaque ? distance : -distance;
    return _items.emplace_back(Item{.surface = surface, .sorting = _sorting, .rank = rank, .number = _items.size()});
}

void DrawList::Sort() {
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple(item.sorting, item.surface.state.queue, item.rank, item.number);
    });

    // Small meshes of one material, such as the hairs of a brow, move up to the first of them to share its draw call.
    _groupLeaders.clear();
    std::size_t number = 0;
    for (Item& item : _items) {
        item.group = item.number = number++;
        if (item.renderer != nullptr && item.isMergeable) {
            const auto leader = std::ranges::find_if(_groupLeaders, [&](const Item* each) {
                return each->surface == item.surface && each->sorting == item.sorting;
            });
            if (leader != _groupLeaders.end()) {
                item.group = (*leader)->number;
            } else {
                _groupLeaders.push_back(&item);
            }
        }
    }
    std::ranges::sort(_items, {}, [](const Item& item) { return std::pair(item.group, item.number); });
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
    FindStill(layer);
    // All of it, unless only an area can have changed.
    std::optional<Rect> changed;
    bool isOverLayer = true;
    if (layer.Holds(setting, _stillParts)) {
        if (isTargetAsLeft) {
            changed = layer.ChangedSince(_fixedParts, _movingArea);
        }
        layer.CopyIntoTarget(changed, _view);
    } else if (!_stillParts.empty() && layer.WasLast(setting, _stillParts)) {
        // The same for a second frame: likely to stay so for many more.
        const unsigned target = gpu.Target();
        layer.BeginDrawing(setting);
        DrawRuns(/*isStill=*/true);
        layer.EndDrawing(_stillParts);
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
    layer.RememberOver(_fixedParts, isOverLayer ? _movingArea : std::nullopt);
    layer.Remember(setting, _stillParts, _candidates);
    Finish();
}

void DrawList::Prepare() {
    ++_draws;
    // Pictures that are new to the device then decode side by side, not one by one as each is first drawn.
    for (const Item& item : _items) {
        item.surface.material->PrefetchTextures();
        if (item.surface.texture != nullptr) {
            item.surface.texture->Prefetch();
        }
    }
    Sort();
    _runs.clear();
    for (std::size_t first = 0; first < _items.size();) {
        const Item& leader = _items[first];
        std::size_t end = first + 1;
        while (end < _items.size() && leader.isMergeable && _items[end].isMergeable &&
               _items[end].surface == leader.surface) {
            ++end;
        }
        _runs.push_back({.first = first, .end = end});
        first = end;
    }
    Gpu::Current().SetView(_view);
}

void DrawList::Finish() {
    std::erase_if(_kept, [&](const KeptMerge& kept) { return kept.lastDraw + kKeptDraws < _draws; });
}

void DrawList::DrawRuns(bool isStill) {
    const std::span<const Item> items(_items);
    PlanHandOvers(isStill);
    for (const Run& run : _runs) {
        if (run.isStill == isStill) {
            DrawTogether(items.subspan(run.first, run.end - run.first));
        }
    }
}

void DrawList::PlanHandOvers(bool isStill) {
    _handOvers = {};
    // Only a software device fills pixels on other threads than the one that sets up the triangles.
    if (!Gpu::Current().IsSoftware()) {
        return;
    }
    std::size_t triangles = 0;
    for (const Run& run : _runs) {
        for (const Item& item : std::span(_items).subspan(run.first, run.end - run.first)) {
            triangles += run.isStill == isStill ? TrianglesOf(item) : 0;
        }
    }
    _handOvers.count = std::clamp<std::size_t>(triangles / kTrianglesAHandOver, 1, kMostHandOvers + 1) - 1;
    _handOvers.share = triangles / (_handOvers.count + 1);
}

std::size_t DrawList::TrianglesOf(const Item& item) const {
    return item.renderer == nullptr ? _geometries[item.geometry].indices.size() / 3 : TrianglesIn(Ranges(item));
}

void DrawList::Drawn(std::size_t triangles) {
    _handOvers.drawn += triangles;
    const auto isDue = [&] {
        return _handOvers.done < _handOvers.count && _handOvers.drawn >= _handOvers.share * (_handOvers.done + 1);
    };
    if (isDue()) {
        Gpu::Current().HandOver();
        // Merged geometry that is not split may have passed more than one share.
        while (isDue()) {
            ++_handOvers.done;
        }
    }
}

void DrawList::DrawRanges(const Item& item, const Matrix4& localToWorld, const Deformation& deformation) {
    const Mesh& mesh = *item.renderer->GetMesh();
    std::span<const IndexRange> ranges = Ranges(item);
    // Where a hand-over falls within them, they take a call before it and one after, in the same order.
    while (_handOvers.done < _handOvers.count) {
        std::size_t before = 3 * (_handOvers.share * (_handOvers.done + 1) - _handOvers.drawn);
        std::size_t whole = 0;
        while (whole < ranges.size() && ranges[whole].count <= before) {
            before -= ranges[whole++].count;
        }
        if (whole == ranges.size()) {
            break;
        }
        const auto cut = ranges.begin() + static_cast<std::ptrdiff_t>(whole);
        _split.assign(ranges.begin(), cut);
        if (before > 0) {
            _split.push_back({.first = cut->first, .count = before});
        }
        Gpu::Current().Draw(item.surface, mesh, _split, localToWorld, deformation);
        Drawn(TrianglesIn(_split));
        _split.assign(cut, ranges.end());
        _split.front().first += before;
        _split.front().count -= before;
        std::swap(_split, _rest);
        ranges = _rest;
    }
    Gpu::Current().Draw(item.surface, mesh, ranges, localToWorld, deformation);
    Drawn(TrianglesIn(ranges));
}

void DrawList::FindStill(const StillLayer& layer) {
    _candidates.clear();
    _stillParts.clear();
    _fixedParts.clear();
    _movingArea = Rect{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // Opaque surfaces that test and write depth show the same whatever their order, so the still ones among them can
    // be drawn before the rest, up to the first surface of another kind.
    const auto commutes = [](const Item& item) {
        const DrawState& state = item.surface.state;
        return state.blend == Blend::Opaque && state.testsDepth && state.writesDepth;
    };
    // A mesh that the device morphs stands as still as any other while its weights, which its shape version counts,
    // do not change. What joints move is not told by its parts, and so is drawn in each frame.
    const auto canStandStill = [](const Item& item) {
        return item.renderer != nullptr && !item.drawing.isOnProcessor && item.drawing.joints.empty() &&
               !item.surface.material->GetProgram().UsesTime();
    };
    const auto moves = [&](std::span<const Item> items) {
        for (const Item& item : items) {
            const std::optional<Rect> area = AreaOf(item);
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
    for (Run& run : _runs) {
        const auto items = std::span(_items).subspan(run.first, run.end - run.first);
        commutesSoFar = commutesSoFar && std::ranges::all_of(items, commutes);
        if (!std::ranges::all_of(items, canStandStill)) {
            moves(items);
            continue;
        }
        const std::size_t first = _candidates.size();
        for (const Item& item : items) {
            const Texture* texture = item.surface.texture;
            _candidates.push_back({.renderer = item.renderer,
                                   .part = item.part,
                                   .shape = item.renderer->ShapeVersion(),
                                   .material = item.surface.material,
                                   .materialShown = item.surface.material->Shown(),
                                   .texture = texture,
                                   .textureShown = texture != nullptr ? texture->Shown() : 0,
                                   .state = item.surface.state,
                                   .sorting = item.sorting,
                                   .localToWorld = item.renderer->GetTransform().LocalToWorld()});
        }
        // Only what did not change since the frame before: what changes in this one may well change in the next.
        const auto added = std::span(_candidates).subspan(first);
        const bool isUnchanged =
            std::ranges::all_of(added, [&](const StillLayer::Part& part) { return layer.WasCandidate(part); });
        run.isStill = commutesSoFar && isUnchanged;
        if (run.isStill) {
            _stillParts.insert(_stillParts.end(), added.begin(), added.end());
            for (const Item& item : items) {
                for (const IndexRange& range : Ranges(item)) {
                    stillTriangles += range.count / 3;
                }
            }
        } else if (isUnchanged) {
            _fixedParts.insert(_fixedParts.end(), added.begin(), added.end());
        } else {
            moves(items);
        }
    }
    if (stillTriangles < kLeastStillTriangles) {
        _stillParts.clear();
        for (Run& run : _runs) {
            run.isStill = false;
        }
    }
}

Bounds DrawList::WorldBounds(const Item& item) const {
    Bounds world;
    if (!item.seen.IsEmpty()) {
        world = item.seen;
    } else if (item.renderer == nullptr) {
        for (const Vertex& vertex : _geometries[item.geometry].vertices) {
            world.Include(vertex.position);
        }
    } else if (const Mesh& mesh = *item.renderer->GetMesh(); item.drawing.joints.empty()) {
        world = mesh.GetBounds().Moved(item.renderer->GetTransform().LocalToWorld());
    } else {
        // Each vertex lies among where the joints that move it would take it alone.
        const std::span<const Bounds> reaches = mesh.JointBounds();
        for (std::size_t joint = 0; joint < std::min(reaches.size(), item.drawing.joints.size()); ++joint) {
            if (!reaches[joint].IsEmpty()) {
                world.Include(reaches[joint].Moved(item.drawing.joints[joint]));
            }
        }
    }
    return world;
}

std::optional<Rect> DrawList::AreaOf(const Item& item) const {
    const Bounds world = WorldBounds(item);
    const Vector2 size(Gpu::Current().TargetSize().width, Gpu::Current().TargetSize().height);
    if (world.IsEmpty()) {
        return Rect{};
    }
    const Matrix4 toClip = _view.projection * _view.worldToView;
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

void DrawList::DrawTogether(std::span<const Item> items) {
    // In the order of the group: those that the device moves each take a call of their own between the merged ones.
    for (auto first = items.begin(); first != items.end();) {
        if (first->drawing.isOnDevice) {
            DrawOnDevice(*first);
            ++first;
            continue;
        }
        const auto end = std::find_if(first, items.end(), [](const Item& item) { return item.drawing.isOnDevice; });
        DrawMerged({first, end});
        first = end;
    }
}

void DrawList::DrawOnDevice(const Item& item) {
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
    DrawRanges(item, localToWorld, deformation);
}

void DrawList::DrawMerged(std::span<const Item> items) {
    const Item& first = items.front();
    const auto isStill = [](const Item& item) { return item.renderer != nullptr && !item.drawing.isOnProcessor; };
    if (items.size() == 1 && isStill(first)) {
        DrawRanges(first, first.renderer->GetTransform().LocalToWorld(), {});
        return;
    }
    std::size_t triangles = 0;
    for (const Item& item : items) {
        triangles += TrianglesOf(item);
    }
    if (std::ranges::all_of(items, isStill)) {
        DrawKept(items);
        Drawn(triangles);
        return;
    }
    _merged.Clear();
    for (const Item& item : items) {
        if (item.renderer != nullptr) {
            item.renderer->AppendInWorld(*item.part, _merged);
        } else {
            Append(_geometries[item.geometry], _merged);
        }
    }
    Gpu::Current().Draw(first.surface, _merged);
    Drawn(triangles);
}

bool DrawList::Member::IsLike(const Member& other) const {
    if (shape != other.shape || part != other.part) {
        return false;
    }
    for (int column = 0; column < 4; ++column) {
        if (glm::any(glm::greaterThan(glm::abs(placement[column] - other.placement[column]), Vector4(kUnseenShift)))) {
            return false;
        }
    }
    return true;
}

void DrawList::DrawKept(std::span<const Item> items) {
    const Item& reference = *std::ranges::min_element(
        items, {}, [](const Item& item) { return std::pair(item.renderer->ShapeVersion(), item.part); });
    // Unless it is scaled flat, and so has no way back.
    Matrix4 origin = reference.renderer->GetTransform().LocalToWorld();
    origin = std::abs(glm::determinant(glm::mat3(origin))) > 1e-12f ? origin : Matrix4(1.0f);
    const Matrix4 fromWorld = glm::inverse(origin);
    _members.clear();
    std::uint64_t key = items.size();
    for (const Item& item : items) {
        const Member& member =
            _members.emplace_back(Member{.shape = item.renderer->ShapeVersion(),
                                         .part = item.part,
                                         .placement = fromWorld * item.renderer->GetTransform().LocalToWorld(),
                                         .rank = item.rank});
        key += std::hash<std::uint64_t>()(member.shape * 0x9E3779B97F4A7C15u ^
                                          reinterpret_cast<std::uintptr_t>(member.part));
    }
    KeptMerge& kept = FindKept(key);
    kept.lastDraw = _draws;
    if (!IsKept(kept)) {
        kept.key = key;
        kept.members = _members;
        kept.byIdentity.resize(_members.size());
        std::iota(kept.byIdentity.begin(), kept.byIdentity.end(), 0u);
        std::ranges::sort(kept.byIdentity, {},
                          [&](std::uint32_t i) { return std::pair(kept.members[i].shape, kept.members[i].part); });
        _merged.Clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].renderer->AppendPlaced(*items[i].part, _members[i].placement, _merged);
        }
        kept.buffer.Upload(_merged, /*isPassing=*/false);
        kept.indexCount = _merged.indices.size();
    }
    Gpu::Current().Draw(items.front().surface, kept.buffer, kept.indexCount, origin);
}

bool DrawList::IsKept(const KeptMerge& kept) {
    if (!kept.buffer.IsUploaded() || kept.members.size() != _members.size()) {
        return false;
    }
    const auto identity = [&](std::uint32_t i) { return std::pair(kept.members[i].shape, kept.members[i].part); };
    _keptRanks.resize(_members.size());
    for (const Member& member : _members) {
        const auto found =
            std::ranges::lower_bound(kept.byIdentity, std::pair(member.shape, member.part), {}, identity);
        if (found == kept.byIdentity.end() || identity(*found) != std::pair(member.shape, member.part) ||
            !kept.members[*found].IsLike(member)) {
            return false;
        }
        _keptRanks[*found] = member.rank;
    }
    // Members whose distances differ by less than a millimetre keep the order that they were merged in. Which of
    // them comes first cannot be seen, and sorting them anew as a head sways would merge them again in most frames.
    return std::ranges::adjacent_find(
               _keptRanks, [](float before, float after) { return after + kTiedRanks < before; }) == _keptRanks.end();
}

DrawList::KeptMerge& DrawList::FindKept(std::uint64_t key) {
    const auto same =
        std::ranges::find_if(_kept, [&](const KeptMerge& kept) { return kept.lastDraw != _draws && kept.key == key; });
    return same != _kept.end() ? *same : _kept.emplace_back();
}

}  // namespace engine
