#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace game {

class BrushMover;

enum class FacePart { Eyes, EyeLine, Lips };

void DescribeEnum(engine::TypeBuilder<FacePart>& type);

/// On a paint tool: tells, while the finger is down, which part of the face is worked on and on which side.
class PositionalIrritant final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PositionalIrritant>& type);

    /// With +1 to the right of the face's centre on the screen, else -1.
    static inline engine::Event<int, FacePart> OnIrritationOccured;
    static inline engine::Event<FacePart> OnIrritationStopped;

    void SendIrritationEvent(engine::Vector3 destination);
    void SendIrritationStoppedEvent();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    FacePart affectedFacePart = FacePart::Eyes;

    engine::Ref<BrushMover> brushIrritant;
};

}  // namespace game
