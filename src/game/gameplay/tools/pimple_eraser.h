#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "game/gameplay/tools/brush_affector.h"

namespace game {

/// The effect of both pimple tools. Each treats a pimple once, until the tool is put away. The cleaner takes whatever
/// is left of a pimple, which is then out of reach of every later tool.
class PimpleEraser final : public BrushAffector {
public:
    enum class Mode { Eraser, Cleaner };

    static void Describe(engine::TypeBuilder<PimpleEraser>& type);
    friend void DescribeEnum(engine::TypeBuilder<Mode>& type);

    bool Affect() override;
    /// Gives the treated pimples that are still to be seen their colliders back, for the other tool.
    void OnPutAway() override;

    engine::Event<> OnErase;

private:
    Mode eraserMode = Mode::Eraser;
    engine::Ref<engine::SceneObject> vfxTemplate;

    std::vector<engine::Ref<engine::Collider>> affectedPimples;
};

}  // namespace game
