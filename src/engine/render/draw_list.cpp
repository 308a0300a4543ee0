#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr std::size_t kMostMergedVertices = 400;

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
                           bool isDeformed) {
    if (material.GetColor().a <= 0.0f) {
        return;
    }
    Item& item = Add({.material = &material, .state = material.State()}, centre);
    item.renderer = &renderer;
    item.part = &part;
    item.isDeformed = isDeformed;
    item.isMergeable = isDeformed || part.vertexCount <= kMostMergedVertices;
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
    // Pictures that are new to the device then decode side by side, not one by one as each is first drawn.
    for (const Item& item : _items) {
        item.surface.material->PrefetchTextures();
        if (item.surface.texture != nullptr) {
            item.surface.texture->Prefetch();
        }
    }
    Sort();
    Gpu::Current().SetView(_view);
    for (auto first = _items.begin(); first != _items.end();) {
        const auto end = std::find_if(first + 1, _items.end(), [&](const Item& item) {
            return !first->isMergeable || !item.isMergeable || item.surface != first->surface;
        });
        DrawTogether({first, end});
        first = end;
    }
}

void DrawList::DrawTogether(std::span<const Item> items) {
    const Item& first = items.front();
    if (items.size() == 1 && first.renderer != nullptr && !first.isDeformed) {
        Gpu::Current().Draw(first.surface, *first.renderer->GetMesh(), *first.part,
                            first.renderer->GetTransform().LocalToWorld());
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
}

}  // namespace engine
