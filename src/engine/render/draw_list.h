#pragma once

#include <set>
#include <span>
#include <utility>

#include "engine/render/draw_item.h"
#include "engine/render/draw_order.h"
#include "engine/render/hand_overs.h"
#include "engine/render/kept_merges.h"
#include "engine/render/seen_items.h"
#include "engine/render/still_layer.h"
#include "engine/render/still_runs.h"
#include "engine/render/touch_up.h"

namespace engine {

/// What one camera sees, gathered from the renderers, then put in order and drawn in as few calls as the order allows.
/// It is used again for each camera, and keeps its memory.
class DrawList {
public:
    void Begin(const View& view);

    bool CanSee(const Bounds& bounds, const Matrix4& localToWorld) const { return _seen.CanSee(bounds, localToWorld); }
    /// Turns the XY plane towards the camera.
    const Matrix4& Facing() const { return _facing; }

    /// For what is added from now on.
    void SetSorting(SortingKey sorting) { _seen.SetSorting(sorting); }

    /// `centre` is in the world, and decides the order.
    void AddMeshPart(const Material& material, Vector3 centre, const MeshRenderer& renderer, const MeshPart& part,
                     PartDrawing drawing) {
        _seen.AddMeshPart(material, centre, renderer, part, drawing);
    }
    /// Gives empty geometry for the caller to fill at once, in world space.
    Geometry& AddGeometry(const Surface& surface, Vector3 centre) { return _seen.AddGeometry(surface, centre); }

    /// Into the target, whose colour and depth it replaces or draws over.
    void Draw();
    /// Clears the target to `background` and draws, as `Draw` does, but takes what stands still from `layer`, and
    /// keeps it there. The target must have the layer's size and must not be the screen. If it still holds what
    /// the last call left in it, only the area that may have changed since is drawn.
    void DrawOver(StillLayer& layer, Color background, bool isTargetAsLeft);

private:
    /// Puts the items in order and in runs.
    void Prepare();
    void Finish();
    /// Those of the runs whose `isStill` is that.
    void DrawRuns(bool isStill);
    void DrawTogether(std::span<const DrawItem> items);
    void DrawOnDevice(const DrawItem& item);
    void DrawMerged(std::span<const DrawItem> items);

    View _view;
    Matrix4 _facing{1.0f};
    SeenItems _seen;
    DrawOrder _order;
    StillRuns _still;
    HandOvers _handOvers;
    KeptMerges _kept;
    Geometry _merged;
    TouchUp _touchUp;
    /// The materials and meshes that have been drawn with both variants, morphing and not.
    std::set<std::pair<const Material*, const Mesh*>> _readyToMorph;
};

}  // namespace engine
