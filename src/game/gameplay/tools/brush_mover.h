/*
 * Holds the state that hands a tool over between two movers: OnFrame, which acts while
 * isPointerOnScreen is set, and the routine kept in resetBrushC. The pointer handlers switch from
 * one to the other. The tap events are static, so a listener hears presses without holding a
 * reference to a tool.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Makes a tool follow the finger, pointing at the middle of the face, and go back to rest when the finger lifts.
class BrushMover final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrushMover>& type);

    static inline engine::Event<> OnTapEvent;
    static inline engine::Event<> OnTapReleaseEvent;

    engine::Vector3 CenterPointPosition() const;
    static engine::Vector3 CorrectTargetPosition(engine::Vector3 /*oldP*/, engine::Vector3 newP) { return newP; }

private:
    static constexpr float kBrushMoveSpeedFactor = 15.0f;

    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

    void OnPointerDown(engine::Vector3 destination);
    void OnDrag(engine::Vector3 destination);
    void OnPointerUp();
    void LetGo();
    engine::Routine ReturnToRest();
    void SetOpacity(float alpha) const;

    engine::Ref<engine::Transform> cuterInstrument;
    engine::Ref<engine::MeshRenderer> instrumentMeshRenderer;
    engine::Ref<engine::Transform> centerPoint;

    // In the parent's space, whereas the pointer events fill targetPosition with a place in the
    // world.
    engine::Vector3 restPosition{};
    engine::Quaternion startRotation = engine::kNoRotation;
    engine::Vector3 targetPosition{};
    engine::RoutineHandle resetBrushC;
    bool isPointerOnScreen = false;
};

}  // namespace game
