/*
 * Treats the pimple under the tool according to its mode, and switches its collider off so that
 * the next ray no longer meets it. The treated colliders are remembered until the tool is put
 * away, when those of pimples still partly there are switched on again.
 */
#include "game/gameplay/tools/pimple_eraser.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/gameplay/tools/pimple_animation.h"

namespace game {

void DescribeEnum(engine::TypeBuilder<PimpleEraser::Mode>& type) {
    type.Values({{"Eraser", PimpleEraser::Mode::Eraser}, {"Cleaner", PimpleEraser::Mode::Cleaner}});
}

void PimpleEraser::Describe(engine::TypeBuilder<PimpleEraser>& type) {
    type.Field("eraserMode", &PimpleEraser::eraserMode);
    type.Field("vfxTemplate", &PimpleEraser::vfxTemplate).Required();
}

bool PimpleEraser::Affect() {
    const std::optional<engine::RayHit> hit = engine::Physics::RayCast(RayToFace(), 20.0f);
    if (!hit || hit->collider->Owner().Tag() != "Pimple") {
        return false;
    }
    auto& pimple = hit->collider->Owner().Require<PimpleAnimation>();
    eraserMode == Mode::Eraser ? pimple.RemovePimpleTop() : pimple.RemoveWhatIsLeft();
    hit->collider->SetEnabled(false);
    affectedPimples.push_back(hit->collider);
    OnErase.Raise();
    engine::Scene::Copy(*vfxTemplate, GetTransform().Position(), engine::kNoRotation);
    return true;
}

void PimpleEraser::OnPutAway() {
    // The exchange empties the list, so the next use of the tool starts with none. After the
    // cleaner both flags are set, so only pimples that have lost just their top get their collider
    // back.
    for (const auto& collider : std::exchange(affectedPimples, {})) {
        // A pimple that is no longer seen must not stand in the way of the tools that come after.
        if (collider && !collider->Owner().Require<PimpleAnimation>().IsGone()) {
            collider->SetEnabled(true);
        }
    }
}

}  // namespace game
