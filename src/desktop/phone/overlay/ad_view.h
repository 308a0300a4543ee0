#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace desktop {

class MediationPlugin;

/// Draws the placeholder of a full-screen ad, with a video's countdown, and passes the presses back.
class AdView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdView>& type);

    void Show(MediationPlugin& mediation);

private:
    void OnFrame() override;

    engine::Ref<engine::Button> _card;
    engine::Ref<engine::Button> _close;
    /// Active for a video only.
    engine::Ref<engine::SceneObject> _countdown;
    engine::Ref<engine::Text> _countdownText;
    engine::Ref<MediationPlugin> _mediation;
};

}  // namespace desktop
