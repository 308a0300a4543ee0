#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/sorting_key.h"
#include "engine/render/still_layer.h"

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

    /// How a part of a mesh is drawn.
    struct PartDrawing {
        /// From the mesh's own buffer, moved by the device.
        bool isOnDevice = false;
        /// Moved on the processor, and merged in the world.
        bool isOnProcessor = false;
        /// Moves up to the first one of its surface, to be drawn after it, merged where it can.
        bool isGrouped = false;
        /// From the mesh at rest to the world, by joint, if they move it.
        std::span<const Matrix4> joints;
    };

    /// `centre` is in the world, and decides the order.
    void AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer, const MeshPart& part,
                     PartDrawing drawing);
    /// Gives empty geometry for the caller to fill at once, in world space.
    Geometry& AddGeometry(const Surface& surface, Vector3 centre);

    /// Into the target, whose colour and depth it replaces or draws over.
    void Draw();
    /// Clears the target to `background` and draws, as `Draw` does, but takes what stands still from `layer`, and
    /// keeps it there. The target must have the layer's size and must not be the screen. If it still holds what
    /// the last call left in it, only the area that may have changed since is drawn.
    void DrawOver(StillLayer& layer, Color background, bool isTargetAsLeft);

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
        PartDrawing drawing;
        /// The ranges of the mesh's indices that may be seen, in `_ranges`.
        std::size_t firstRange = 0;
        std::size_t rangeCount = 0;
        /// Where those ranges may be in the world, if it is drawn by clusters.
        Bounds seen;
        /// Moving its vertices on the processor costs less than a draw call of its own.
        bool isMergeable = false;
    };

    /// One of the renderers' parts merged, with what it was merged from.
    struct Member {
        /// The same but for rounding in the placement.
        bool IsLike(const Member& other) const;

        std::uint64_t shape = 0;
        const MeshPart* part = nullptr;
        /// Where it stands from the group's reference, the member of the lowest shape version.
        Matrix4 placement{1.0f};
        /// Its item's, which orders the group.
        float rank = 0.0f;
    };

    /// Merged geometry that stays on the device until one of its members changes, or moves against the reference:
    /// the members of a brow all follow the head, and are drawn where one of its hairs is.
    struct KeptMerge {
        /// The same for the same members in any order.
        std::uint64_t key = 0;
        /// In the order of drawing.
        std::vector<Member> members;
        /// Of `members`, by shape and part.
        std::vector<std::uint32_t> byIdentity;
        GeometryBuffer buffer;
        std::size_t indexCount = 0;
        std::size_t lastDraw = 0;
    };

    /// Items that are drawn in one go, from `first` to before `end`.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        /// Drawn in the still layer.
        bool isStill = false;
    };

    Item& Add(const Surface& surface, Vector3 centre);
    /// Those of the part's clusters that the camera may see, with neighbours joined; or the whole part.
    void AddRanges(const MeshRenderer& renderer, const MeshPart& part, Item& item);
    std::span<const IndexRange> Ranges(const Item& item) const {
        return std::span(_ranges).subspan(item.firstRange, item.rangeCount);
    }
    void Sort();
    /// Puts the items in order and in runs.
    void Prepare();
    void Finish();
    /// Those of the runs whose `isStill` is that.
    void DrawRuns(bool isStill);
    /// Which of the runs can be drawn into the layer, and what of them it must hold.
    void FindStill(const StillLayer& layer);
    /// Where the device is let start on what it was given: after even shares of the triangles that the runs of
    /// `isStill` hand it.
    void PlanHandOvers(bool isStill);
    /// Those of the item that the device is handed; for a part moved on the processor, all of it.
    std::size_t TrianglesOf(const Item& item) const;
    /// Counts what was handed to the device, and lets it start if a share is complete.
    void Drawn(std::size_t triangles);
    /// Draws the item's ranges of its mesh, split where a hand-over falls within them.
    void DrawRanges(const Item& item, const Matrix4& localToWorld, const Deformation& deformation);
    /// A box that holds all of the item that may be seen.
    Bounds WorldBounds(const Item& item) const;
    /// Where the item may be seen in the target's pixels, if that can be told.
    std::optional<Rect> AreaOf(const Item& item) const;
    void DrawTogether(std::span<const Item> items);
    void DrawOnDevice(const Item& item);
    void DrawMerged(std::span<const Item> items);
    /// Merges the items anew only if they differ from what was merged of them before.
    void DrawKept(std::span<const Item> items);
    KeptMerge& FindKept(std::uint64_t key);
    /// Whether `_members` can be drawn as they were merged into `kept`.
    bool IsKept(const KeptMerge& kept);

    View _view;
    SortingKey _sorting;
    Matrix4 _facing{1.0f};
    /// Each has the inside of the view on its positive side.
    std::array<Vector4, 6> _planes{};
    std::vector<Item> _items;
    std::vector<IndexRange> _ranges;
    std::vector<Geometry> _geometries;
    std::size_t _geometryCount = 0;
    std::vector<const Item*> _groupLeaders;
    std::vector<Run> _runs;
    std::vector<StillLayer::Part> _stillParts;
    std::vector<StillLayer::Part> _candidates;
    /// Drawn over the layer, and the same as in the frame before.
    std::vector<StillLayer::Part> _fixedParts;
    /// Where what else is drawn over the layer may be seen; none if anywhere.
    std::optional<Rect> _movingArea;
    /// Where the device is let start on the triangles of one call of `DrawRuns`.
    struct HandOvers {
        std::size_t count = 0;
        std::size_t done = 0;
        /// Of the triangles, between hand-overs.
        std::size_t share = 0;
        std::size_t drawn = 0;
    };
    HandOvers _handOvers;
    /// Of an item that a hand-over splits: the ranges before it, and those after.
    std::vector<IndexRange> _split;
    std::vector<IndexRange> _rest;
    Geometry _merged;
    std::vector<KeptMerge> _kept;
    std::vector<Member> _members;
    std::vector<float> _keptRanks;
    /// The materials and meshes that have been drawn with both variants, morphing and not.
    std::set<std::pair<const Material*, const Mesh*>> _readyToMorph;
    /// Counts the calls of `Draw`.
    std::size_t _draws = 0;
};

}  // namespace engine
