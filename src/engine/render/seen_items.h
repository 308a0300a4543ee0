#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/draw_item.h"

namespace engine {

/// What the renderers add for one camera, as far as it can see it: parts of meshes, with the ranges of their indices
/// that may be seen, and geometry that they fill in the world. A `DrawList` owns it and begins it anew for each camera;
/// it keeps its memory.
class SeenItems {
public:
    void Begin(const View& view);

    bool CanSee(const Bounds& bounds, const Matrix4& localToWorld) const;

    /// For what is added from now on.
    void SetSorting(SortingKey sorting) { _sorting = sorting; }

    /// `centre` is in the world, and decides the order. Nothing is added of a part that is clear, or out of view.
    void AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer, const MeshPart& part,
                     PartDrawing drawing);
    /// Gives empty geometry for the caller to fill at once, in world space.
    Geometry& AddGeometry(const Surface& surface, Vector3 centre);

    /// In the order that they were added, until they are put in another.
    std::span<DrawItem> Items() { return _items; }
    std::span<const DrawItem> Items() const { return _items; }
    std::span<const IndexRange> Ranges(const DrawItem& item) const {
        return std::span(_ranges).subspan(item.firstRange, item.rangeCount);
    }
    /// Of an item that is not a part of a mesh.
    const Geometry& GeometryOf(const DrawItem& item) const { return _geometries[item.geometry]; }
    /// Those of the item that the device is handed; for a part moved on the processor, all of it.
    std::size_t TrianglesOf(const DrawItem& item) const;
    /// A box that holds all of the item that may be seen.
    Bounds WorldBounds(const DrawItem& item) const;

private:
    DrawItem& Add(const Surface& surface, Vector3 centre);
    /// Those of the part's clusters that the camera may see, with neighbours joined; or the whole part.
    void AddRanges(const MeshRenderer& renderer, const MeshPart& part, DrawItem& item);

    Matrix4 _worldToView{1.0f};
    SortingKey _sorting;
    /// Each has the inside of the view on its positive side.
    std::array<Vector4, 6> _planes{};
    std::vector<DrawItem> _items;
    std::vector<IndexRange> _ranges;
    std::vector<Geometry> _geometries;
    std::size_t _geometryCount = 0;
};

}  // namespace engine
