/*
 * Finds hairs by casting from the tool into the face, and wears or removes them. Affect casts a
 * sphere for shape hairs to warn of, then a sphere for strays, then a bare ray for shape hairs
 * right under the tool. Losses are summed over the frame and raised as one event for each kind of
 * hair.
 */
#include "game/gameplay/tools/cuter.h"

#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/tools/brows_controller.h"

namespace game {

using engine::Physics;
using engine::RayHit;

void Cuter::Describe(engine::TypeBuilder<Cuter>& type) {
    type.Field("cutRadius", &Cuter::cutRadius).Range(0, 100);
    type.Field("warningCutRadius", &Cuter::warningCutRadius).Range(0, 100);
    type.Field("distance", &Cuter::distance).Range(0, 1000);
    type.Field("cutLayer", &Cuter::cutLayer);
    type.Field("uncutLayer", &Cuter::uncutLayer);
    type.Field("ps", &Cuter::ps).Required();
    type.Field("centerPoint", &Cuter::centerPoint).Required();
}

bool Cuter::Affect() {
    const engine::Ray ray = RayToFace();

    const std::vector<RayHit> nearShape = Physics::SphereCastAll(ray, warningCutRadius, distance, uncutLayer);
    int lost = WarnOf(nearShape);

    const std::vector<RayHit> strays = Physics::SphereCastAll(ray, cutRadius, distance, cutLayer);
    for (const RayHit& stray : strays) {
        Remove(stray);
    }
    if (!strays.empty()) {
        OnCut.Raise(static_cast<int>(strays.size()));
    }

    // This wear comes on top of any in WarnOf, so a shape hair can lose two steps in one frame.
    const std::vector<RayHit> onShape = Physics::RayCastAll(ray, distance, uncutLayer);
    for (const RayHit& hair : onShape) {
        lost += Wear(hair);
    }
    if (lost > 0) {
        OnUncut.Raise(lost);
    }
    // Being near the shape counts as a hit, so the haptics tick even when nothing is cut.
    return !nearShape.empty() || !strays.empty() || !onShape.empty();
}

void Cuter::ChangeParticlesColor(engine::Color c) {
    ps->SetStartColor(c);
}

int Cuter::WarnOf(const std::vector<RayHit>& shapeHairs) {
    if (!shapeHairs.empty()) {
        OnIrritationOccured.Raise();
    }
    int lost = 0;
    for (const RayHit& hair : shapeHairs) {
        const int direction = hair.point.y < GetTransform().Position().y ? -1 : 1;
        // The first hair to be spared ends the loop and spares those after it in the list too.
        // Without an answer that is the very first hair.
        if (OnBrowCut.Ask(direction).value_or(true)) {
            break;
        }
        lost += Wear(hair);
    }
    return lost;
}

int Cuter::Wear(const RayHit& shapeHair) {
    // From 15 steps, fourteen calls give 0 and the fifteenth removes the hair.
    if (--shapeHair.collider->Owner().Require<UncutBrowStepsCounter>().cutSteps > 0) {
        return 0;
    }
    Remove(shapeHair);
    return 1;
}

void Cuter::Remove(const RayHit& hair) {
    // Hidden and not destroyed, so that BrowsController can bring it back.
    hair.collider->Owner().SetActive(false);
    ps->GetTransform().SetRotation(engine::FromEuler({0.0f, 0.0f, GetParticlesAngle()}));
    ps->Play();
}

// Cut hairs are flung away from the middle of the face.
float Cuter::GetParticlesAngle() const {
    // The angle is measured from straight up, anticlockwise: an offset of (0, 1) gives 0, (-1, 0)
    // gives 90 and (1, 0) gives -90.
    const engine::Vector3 outwards = GetTransform().Position() - centerPoint->Position();
    return glm::degrees(std::atan2(-outwards.x, outwards.y));
}

}  // namespace game
