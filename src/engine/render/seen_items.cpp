/*
 * Gathers what one camera may see into a list of items, leaving out mesh clusters whose boxes lie
 * outside the view. `Begin` has to come first, since it sets the planes that `CanSee` tests
 * against and the matrix that `Add` ranks items by. Mesh parts refer to stretches of the shared
 * `_ranges`, other items to an entry of `_geometries`, and a null `renderer` tells the two kinds
 * apart.
 */
#include "engine/render/seen_items.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/triangles_in.h"
#include "engine/scene/transform.h"

namespace engine {

void SeenItems::Begin(const View& view) {
    _worldToView = view.worldToView;
    _items.clear();
    _ranges.clear();
    _geometryCount = 0;
    // A point is in view where each of x, y and z in clip space lies between -w and w. Since -w <=
    // x means (row 3 + row 0) · point >= 0, sums and differences of the matrix's rows give the
    // planes. GLM indexes columns, hence the transpose.
    const Matrix4 rows = glm::transpose(view.projection * view.worldToView);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool SeenItems::CanSee(const Bounds& bounds, const Matrix4& localToWorld) const {
    if (bounds.IsEmpty()) {
        return false;
    }
    const Bounds world = bounds.Moved(localToWorld);
    const Vector4 centre(world.Centre(), 1.0f);
    const Vector3 reach = world.HalfSize();
    // Tests the corner furthest along each plane's normal. For the plane x >= 0, a centre at -2
    // with a reach of 3 gives 1 and passes, while a reach of 1 gives -1 and fails. The planes need
    // no normalising, as only the sign counts. A flat box can pass, but one shrunk to a point
    // never does.
    return reach != Vector3(0.0f) && std::ranges::all_of(_planes, [&](const Vector4& plane) {
               return glm::dot(plane, centre) + glm::dot(glm::abs(Vector3(plane)), reach) >= 0.0f;
           });
}

void SeenItems::AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer,
                            const MeshPart& part, PartDrawing drawing) {
    if (material.GetColor().a <= 0.0f) {
        return;
    }
    // Noted before the clusters are tested, so a mesh counts as seen even if none of them is in
    // view.
    renderer.GetMesh()->NoteSeen();
    DrawItem& item = Add({.material = &material, .state = material.State()}, centre);
    item.renderer = &renderer;
    item.part = &part;
    item.drawing = drawing;
    item.isMergeable = drawing.isGrouped;
    AddRanges(renderer, part, item);
    // No range was pushed in this case, so removing the item, still the last, undoes the whole
    // addition.
    if (item.rangeCount == 0) {
        _items.pop_back();
    }
}

void SeenItems::AddRanges(const MeshRenderer& renderer, const MeshPart& part, DrawItem& item) {
    item.firstRange = _ranges.size();
    const Mesh& mesh = *renderer.GetMesh();
    // Blended triangles are drawn in their own order, which is part of their look.
    const bool isCulledByCluster = !item.drawing.isOnProcessor && item.surface.state.blend == Blend::Opaque;
    // The part's index comes from its address, so `part` must be an element of the mesh's own
    // `Parts()`, not a copy.
    const std::span<const MeshCluster> clusters =
        isCulledByCluster ? mesh.Clusters(static_cast<std::size_t>(&part - mesh.Parts().data()))
                          : std::span<const MeshCluster>();
    // Without clusters the whole part goes in untested, and `seen` is not set here.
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
                // Joints beyond those given are skipped. A cluster left with an empty box by this
                // is not drawn.
                if (reach.joint < joints.size()) {
                    world.Include(reach.bounds.Moved(joints[reach.joint]));
                }
            }
        }
        // The box is in the world already, hence the identity matrix.
        if (!CanSee(world, Matrix4(1.0f))) {
            continue;
        }
        item.seen.Include(world);
        // Ranges {0, 30} and {30, 12} become {0, 42}. The first check keeps an item from extending
        // the range of the one before it.
        if (_ranges.size() > item.firstRange && _ranges.back().first + _ranges.back().count == cluster.range.first) {
            _ranges.back().count += cluster.range.count;
        } else {
            _ranges.push_back(cluster.range);
        }
    }
    item.rangeCount = _ranges.size() - item.firstRange;
}

Geometry& SeenItems::AddGeometry(const Surface& surface, Vector3 centre) {
    DrawItem& item = Add(surface, centre);
    item.isMergeable = true;
    item.geometry = _geometryCount++;
    // Grows but never shrinks, so that the memory of earlier geometry is used again. Growing may
    // move the elements, which ends the use of references returned before.
    _geometries.resize(std::max(_geometries.size(), _geometryCount));
    _geometries[item.geometry].Clear();
    return _geometries[item.geometry];
}

DrawItem& SeenItems::Add(const Surface& surface, Vector3 centre) {
    // The camera looks along -z, so a point 5 units ahead has z = -5 and depth 5.
    const float depth = -(_worldToView * Vector4(centre, 1.0f)).z;
    // Sorting must never meet a number that does not compare.
    const float distance = std::isnan(depth) ? 0.0f : depth;
    // In ascending order of rank, opaque items run from near to far and blended ones from far to
    // near: depths 2 and 5 rank as 2 and 5, or as -2 and -5.
    const float rank = surface.state.blend == Blend::Opaque ? distance : -distance;
    return _items.emplace_back(
        DrawItem{.surface = surface, .sorting = _sorting, .rank = rank, .number = _items.size()});
}

std::size_t SeenItems::TrianglesOf(const DrawItem& item) const {
    return item.renderer == nullptr ? _geometries[item.geometry].indices.size() / 3 : TrianglesIn(Ranges(item));
}

Bounds SeenItems::WorldBounds(const DrawItem& item) const {
    Bounds world;
    // Set where clusters were tested, and tighter than the whole mesh's box.
    if (!item.seen.IsEmpty()) {
        world = item.seen;
    } else if (item.renderer == nullptr) {
        // These vertices are in world space already, and must have been filled in by now.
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

}  // namespace engine
