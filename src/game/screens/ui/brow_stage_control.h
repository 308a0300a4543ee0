#pragma once

#include "engine/scene/component.h"

namespace game {

class BtnScaleScript;

/// Shows a control only while the brow trimmer is out, and hides it at every other moment: the restart button
/// brings the brows back and does nothing in any other stage. Lives on the gameplay screen, which stays active
/// while the control comes and goes.
class BrowStageControl final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrowStageControl>& type);

private:
    void OnActivated() override;
    void OnFrame() override;

    engine::Ref<BtnScaleScript> _control;
};

}  // namespace game
