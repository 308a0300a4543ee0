#pragma once

#include <array>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/sorting_key.h"

namespace engine {

class MeshRenderer;

/// What one camera sees, gathered from the renderers, then put in order and drawn in as few calls as the order allows.
/// It is used again for each camera, and keeps its memory.
class DrawList {
public:
    void Begin(const View& view);

    bool CanSee(const Bounds& bounds, const Matrix4& localToWorld) const;
    /// Turns the XY plane towards the camera.
    const Matrix4& Facing() const { return _facing; }

    /// For what is added from now on.
    void SetSorting(SortingKey sorting) { _sorting = sorting; }

    /// `centre` is in the world, and decides the order.
    void AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer, const MeshPart& part,
                     bool isDeformed);
    /// Gives empty geometry for the caller to fill at once, in world space.
    Geometry& AddGeometry(const Surface& surface, Vector3 centre);

    void Draw();

private:
    struct Item {
        Surface surface;
        SortingKey sorting;
        /// Rises in the order of drawing: with the distance if opaque, against it if blended.
        float rank = 0.0f;
        /// Breaks ties.
        std::size_t number = 0;
        /// The number of the first of the items that are drawn together with this one.
        std::size_t group = 0;

        /// Either a part of a mesh, or the place of geometry in `_geometries`.
        const MeshRenderer* renderer = nullptr;
        const MeshPart* part = nullptr;
        std::size_t geometry = 0;
        bool isDeformed = false;
        /// Moving its vertices on the processor costs less than a draw call of its own.
        bool isMergeable = false;
    };

    Item& Add(const Surface& surface, Vector3 centre);
    void Sort();
    void DrawTogether(std::span<const Item> items);

    View _view;
    SortingKey _sorting;
    Matrix4 _facing{1.0f};
    /// Each has the inside of the view on its positive side.
    std::array<Vector4, 6> _planes{};
    std::vector<Item> _items;
    std::vector<Geometry> _geometries;
    std::size_t _geometryCount = 0;
    std::vector<const Item*> _groupLeaders;
    Geometry _merged;
};

}  // namespace engine
