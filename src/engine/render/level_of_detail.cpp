/*
 * Switches renderers between their own meshes and lighter ones by how tall a ball round them looks
 * to a camera. On creation each renderer is paired with its lighter mesh, and the ball is measured
 * from the full ones. While active, the component is listed with `Rendering`; `Choose` turns ball
 * and view into a height, weighs it against what that camera saw last, and passes the answer to
 * `Show`, which swaps the meshes. The renderers hold one level at a time for all cameras, so the
 * choice has to be made anew before each camera collects its items.
 */
#include "engine/render/level_of_detail.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "engine/render/background_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"

namespace engine {

void LevelOfDetail::Lighter::Describe(TypeBuilder<Lighter>& type) {
    type.Field("part", &Lighter::part).Required();
    type.Field("model", &Lighter::model).Required();
}

void LevelOfDetail::Describe(TypeBuilder<LevelOfDetail>& type) {
    type.Field("lighter", &LevelOfDetail::_lighter);
    // Counted in screen heights, so values above 1 mean a ball taller than the screen: with 2, the
    // lighter meshes stay until it is twice as tall.
    type.Field("switchHeight", &LevelOfDetail::_switchHeight).Range(0, 100);
    type.Field("margin", &LevelOfDetail::_margin).Range(0, 100);
}

void LevelOfDetail::OnCreated() {
    for (const Lighter& lighter : _lighter) {
        std::ranges::move(PairsWith(*lighter.part, lighter.model->Get()), std::back_inserter(_pairs));
    }
    Bounds bounds;
    const Matrix4 worldToLocal = glm::inverse(GetTransform().LocalToWorld());
    for (const Lightened& pair : _pairs) {
        // Each box is brought from its renderer's space into this object's, so that `Choose` needs
        // only this object's transform to place the ball.
        bounds.Include(pair.full->GetBounds().Moved(worldToLocal * pair.renderer->GetTransform().LocalToWorld()));
    }
    if (!bounds.IsEmpty()) {
        _centre = bounds.Centre();
        // Half the box's diagonal, so the ball reaches its corners: a half size of (3, 4, 0) gives
        // a radius of 5.
        _radius = glm::length(bounds.HalfSize());
    }
}

std::vector<LevelOfDetail::Lightened> LevelOfDetail::PairsWith(SceneObject& part, const Model& model) const {
    std::vector<Lightened> pairs;
    for (const ModelNode& node : model.Nodes()) {
        if (!node.mesh) {
            continue;
        }
        SceneObject* object = part.Find(node.path);
        MeshRenderer* renderer = object != nullptr ? object->Get<MeshRenderer>() : nullptr;
        if (renderer == nullptr) {
            throw DataError(fmt::format("{} has no mesh at {} to lighten", part.Path(), node.path));
        }
        const Mesh& full = *renderer->GetMesh();
        // The morph targets must have the same names in the same order, not just the same set of
        // names.
        const bool isAlike = full.Parts().size() == node.mesh->Parts().size() &&
                             std::ranges::equal(full.MorphTargetNames(), node.mesh->MorphTargetNames()) &&
                             full.HasSkin() == node.mesh->HasSkin();
        if (!isAlike) {
            throw DataError(
                fmt::format("the lighter mesh of {} has other parts, morph targets or skin", object->Path()));
        }
        pairs.push_back({.renderer = renderer, .full = renderer->GetMesh(), .light = node.mesh});
    }
    return pairs;
}

void LevelOfDetail::CheckLighter() const {
    for (const Lighter& lighter : _lighter) {
        try {
            // The pairs are dropped; the call is made for what it throws.
            PairsWith(*lighter.part, lighter.model->Get());
        } catch (const DataError& error) {
            throw AssetError(lighter.model->Path(), error.what());
        }
    }
}

bool LevelOfDetail::AreLighterModelsRead() const {
    return std::ranges::all_of(_lighter, [](const Lighter& lighter) { return lighter.model->IsDone(); });
}

void LevelOfDetail::OnActivated() {
    Rendering::Current().levelsOfDetail.Add(*this);
}

void LevelOfDetail::OnDeactivated() {
    Rendering::Current().levelsOfDetail.Remove(*this);
    // Whatever draws or measures the meshes while this rests sees them whole.
    Show(false);
    // Emptied after `Show(false)`, so that each camera starts from the full meshes when this is
    // activated again.
    _wasLight.clear();
}

void LevelOfDetail::Choose(const Camera& camera, const View& view) {
    // Renderers that are gone do not count. A camera that sees none of the layers leaves the level
    // as it is.
    const bool isSeen = std::ranges::any_of(_pairs, [&](const Lightened& pair) {
        return pair.renderer && camera.CullingMask().Contains(pair.renderer->Owner().GetLayer());
    });
    if (!isSeen) {
        return;
    }
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    // The largest of the three axis scales keeps the meshes inside the ball when the object is
    // stretched unevenly.
    const float radius =
        _radius * std::max({glm::length(Vector3(localToWorld[0])), glm::length(Vector3(localToWorld[1])),
                            glm::length(Vector3(localToWorld[2]))});
    const Vector4 centre = localToWorld * Vector4(_centre, 1.0f);
    // Nor do those that look elsewhere, as a popup's camera does below the salon.
    const Matrix4 rows = glm::transpose(view.projection * view.worldToView);
    const std::array<Vector4, 6> planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                           rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // The planes are not normalised, so the dot product is the distance times the normal's length,
    // and the radius is multiplied by the same length.
    if (std::ranges::any_of(planes, [&](const Vector4& plane) {
            return glm::dot(plane, centre) < -radius * glm::length(Vector3(plane));
        })) {
        return;
    }
    // The ball is two radii tall and so is the screen two units in clip space, which leaves radius
    // * projection[1][1] / w as the share: 0.5 * 2 / 4 is a quarter of the screen.
    const Vector4 clip = view.projection * view.worldToView * centre;
    // Behind the camera, or around it, the meshes count as near. Seen from inside the ball they would fill more than
    // the screen, and so they do.
    const float height = clip.w > 0.0f ? radius * view.projection[1][1] / clip.w : std::numeric_limits<float>::max();

    auto seen = std::ranges::find(_wasLight, &camera, &std::pair<const Camera*, bool>::first);
    if (seen == _wasLight.end()) {
        seen = _wasLight.insert(_wasLight.end(), {&camera, _isLight});
    }
    // With a switch height of 0.5 and a margin of 0.1, 0.45 is light and 0.65 full, while 0.55
    // stays what this camera had.
    seen->second = height < _switchHeight || (seen->second && height < _switchHeight + _margin);
    Show(seen->second);
}

void LevelOfDetail::Show(bool isLight) {
    // From here on `_isLight` is the new level, so the loop below looks for renderers that still
    // hold the mesh of the other one.
    if (std::exchange(_isLight, isLight) == isLight) {
        return;
    }
    for (const Lightened& pair : _pairs) {
        // A mesh that something else put in since is left alone.
        if (pair.renderer && pair.renderer->GetMesh() == (isLight ? pair.full : pair.light)) {
            pair.renderer->SetShape(isLight ? pair.light : pair.full);
        }
    }
}

}  // namespace engine
