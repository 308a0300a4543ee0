#pragma once

#include <limits>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace game {

/// The base of a tool's effect, which acts every frame while the finger is down and ticks the haptics as it does.
class BrushAffector : public engine::Component {
public:
    /// Acts at the tool's position; true when anything was hit or changed.
    virtual bool Affect() = 0;
    virtual void VibrationCallback();
    /// The tool's stage is over. `OnDeactivated` cannot tell, since every lift of the finger disables the effect.
    virtual void OnPutAway() {}

protected:
    /// From the tool's tip into the screen.
    engine::Ray RayToFace() const;

private:
    static constexpr float kTapticDelay = 0.13f;

    void OnFrame() final;

    float _timeFromLastTaptic = std::numeric_limits<float>::max();
};

/// Keeps the effect of the tool on the same object off until the tool has caught up with the finger, so that it does
/// no harm on its way there.
class BrushAffectorPreventer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrushAffectorPreventer>& type);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPointerDown(engine::Vector3 destination);
    void OnPointerUp();
    engine::Routine EnableOnArrival(engine::Vector3 destination);

    float distanceFromPointerToBeActive = 0.0f;

    engine::Ref<BrushAffector> brush;
    engine::RoutineHandle waitRoutine;
};

}  // namespace game
