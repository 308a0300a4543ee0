#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "game/gameplay/tools/brush_affector.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The brow trimmer's effect. A stray hair falls at a touch; a hair of the brows' shape wears away under it.
class Cuter final : public BrushAffector {
public:
    static void Describe(engine::TypeBuilder<Cuter>& type);

    /// The trimmer is near hairs of the shape.
    static inline engine::Event<> OnIrritationOccured;
    /// Asked with -1 for a shape hair below the trimmer, else +1. True, or no answer, spares the hair.
    static inline engine::Query<bool, int> OnBrowCut;

    bool Affect() override;
    void ChangeParticlesColor(engine::Color c);

    /// With the number of stray hairs cut in one frame.
    engine::Event<int> OnCut;
    /// With the number of shape hairs lost in one frame.
    engine::Event<int> OnUncut;

private:
    /// Both give the number of hairs lost.
    int WarnOf(const std::vector<engine::RayHit>& shapeHairs);
    int Wear(const engine::RayHit& shapeHair);
    void Remove(const engine::RayHit& hair);
    float GetParticlesAngle() const;

    float cutRadius = 0.0f;
    float warningCutRadius = 0.0f;
    float distance = 0.0f;
    engine::LayerMask cutLayer;
    engine::LayerMask uncutLayer;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::Transform> centerPoint;
};

}  // namespace game
